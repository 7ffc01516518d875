// The ND's range rings with their digits, and the range line.
#include "platform/gfx/matrix.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/nd/nd_compass.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {

// Ring i of N sits at i/N of the radius and, with digits on, is labelled with i/N of range_. For
// example, with rings = 4 and radius 300 the rings fall at 75, 150 and 225. Digits are still drawn
// when ringsVisible_ hides the circles.
void NdDisplay::drawRangeRings() {
    Canvas& c = paintCanvas();
    const ModeGeometry& g = geometry();
    const float big = g.radius;
    const int n = g.rings;
    const gfx::Font* font = fonts_.font(ndModeFont(kNdFontArcRange, mode_));
    const gfx::Brush* brush = styles_.brush(kNdRangeText);
    const float a = g.rangeDigitAngle;
    for (int i = 1; i < n; ++i) {
        const float r = big * float(i) / float(n);
        if (ringsVisible_) c.drawEllipse(styles_.pen(kNdRing), -r, -r, 2 * r, 2 * r);
        if (!g.rangeDigits) continue;
        const std::wstring text = rangeRingText(range_ * float(i) / float(n));
        // Rotating digits turn the canvas itself inside a container, so the text tilts with the
        // angle. Fixed digits only rotate their anchor point through a matrix, so the text stays
        // upright.
        if (g.rangeDigitRotating) {
            const gfx::PointF at{0, -r - g.rangeDigitOffset};
            const auto draw = [&](float angle) {
                CanvasContainer turned(c);
                forceAntiAliasedText(c);
                c.rotateTransform(angle);
                c.drawString(text.c_str(), -1, font, at, &format_, brush);
            };
            draw(-a);
            if (g.rangeDigitMirroring) draw(a);
        } else {
            const gfx::PointF at{g.rangeDigitOffsetPoint.x, -r - g.rangeDigitOffsetPoint.y};
            const auto draw = [&](float angle) {
                gfx::Matrix turn;
                turn.rotate(angle);
                c.drawString(text.c_str(), -1, font, turn.map(at), &format_, brush);
            };
            draw(a);
            if (g.rangeDigitMirroring) draw(-a);
        }
    }
    // A vertical line runs from the centre to the outer radius, with a 50-unit crossbar at each
    // ring's height, e.g. y = -150 for ring 2 of 4 at radius 300.
    if (g.rangeLine) {
        const gfx::Pen* pen = styles_.pen(kNdHeadingForeground);
        c.drawLine(pen, 0, 0, 0, -big);
        for (int i = 1; i < n; ++i) {
            const float y = -big * float(i) / float(n);
            c.drawLine(pen, -25, y, 25, y);
        }
    }
}

}  // namespace zentra
