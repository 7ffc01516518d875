/*
 * Works out which whole degrees a compass window needs, then draws the card's ticks and labels one
 * rotated tick at a time.
 */
#include "zentra/draw/compass_card.h"

#include <cmath>
#include <string>

#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/text_format.h"

namespace zentra {

namespace {

// Brings any degree count into 0..359, negative ones too: -30 gives 330.
int wrapDegrees(int64_t d) { return int(((d % 360) + 360) % 360); }

int64_t truncated(double v) { return int64_t(std::trunc(v)); }

}  // namespace

CardTicks cardTicksAround(double heading, double visibleRange) {
    // Beyond a full turn each way the card only repeats itself.
    const double range =
        std::isfinite(visibleRange) ? std::fmin(std::fabs(visibleRange), 360.0) : 360.0;
    const double hd = std::isfinite(heading) ? std::fmod(heading, 3600.0) : 0.0;
    // Heading 123.4 with range 45 gives 78 and 168 after truncation, so the ticks run from 70 up
    // to 170, with 170 excluded.
    return {10 * (truncated(hd - range) / 10), 10 * (truncated(hd + range) / 10 + 1)};
}

void drawCompassCard(Canvas& c, const CompassCard& card, CardTicks ticks) {
    const float r = card.radius;
    const float sign = card.exterior ? -1.0f : 1.0f;
    const gfx::PointF labelAt{0, -card.labelRadius};
    for (int64_t d = ticks.start; d < ticks.end; d += 5) {
        CanvasContainer turned(c);
        // Each tick is drawn straight up after turning by its own angle, inside a container that
        // lives for this iteration only.
        c.rotateTransform(float(d));
        forceAntiAliasedText(c);
        float length = 0;
        if (d % 30 == 0) {
            const std::wstring label = compassLabel(wrapDegrees(d));
            c.drawString(label.c_str(), -1, card.labelFont, labelAt, card.format, card.labelBrush);
            length = card.bigTick;
        } else if (d % 10 == 0) {
            length = card.smallTick;
            if (card.smallDigits) {
                // Shows the tens digits of the wrapped angle: 120 shows 12.
                const std::wstring label = std::to_wstring(wrapDegrees(d) / 10);
                c.drawString(label.c_str(), -1, card.smallFont, labelAt, card.format,
                             card.labelBrush);
            }
        } else {
            length = card.verySmallTick;
        }
        // Up is negative y, so the tick runs from R toward the centre, or outward when exterior
        // flips the sign. R 100 with length 10 draws inward from -100 to -90.
        c.drawLine(card.tickPen, 0, -r, 0, -r + sign * length);
    }
}

}  // namespace zentra
