/*
 * Draws the PFD's moving altitude tape. layout copies the configured box, visible range, step and
 * alignment into tape_, derives scale_, a clip spanning the whole logical width over the tape's
 * height, and the label alignment; paint must follow it, since it reads all of these. paint fills
 * the tape background when its colour differs from the display's, draws ticks and labels inside a
 * MovingTapeFrame on the indicated altitude, then the ground band and autopilot index in the same
 * frame, and the border lines outside it. altitudeTapeLabel formats a tick value and
 * drawApAltitudeIndex draws the index at any y.
 */
#include "zentra/pfd/altitude_tape.h"

#include <cinttypes>
#include <cstdio>

#include "zentra/draw/symbol_shape.h"
#include "zentra/draw/symbols.h"
#include "zentra/draw/text_anchor.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

// At 12500 the forms give "125", "12", "500", "2500" and "12500"; at 800 they give "008", "00",
// "800", "0800" and "800". An unknown form falls to Full.
std::wstring altitudeTapeLabel(int64_t v, int32_t form) {
    char text[32];
    switch (AltitudeLabelForm(form)) {
        case AltitudeLabelForm::Hundreds:
            std::snprintf(text, sizeof text, "%03" PRId64, v / 100);
            break;
        case AltitudeLabelForm::Thousands:
            std::snprintf(text, sizeof text, "%02" PRId64, v / 1000);
            break;
        case AltitudeLabelForm::Hundredth:
            std::snprintf(text, sizeof text, "%03" PRId64, v % 1000);
            break;
        case AltitudeLabelForm::Thousandth:
            std::snprintf(text, sizeof text, "%04" PRId64, v % 10000);
            break;
        case AltitudeLabelForm::Full:
        default:
            std::snprintf(text, sizeof text, "%" PRId64, v);
            break;
    }
    // The digits are widened one char to one wchar_t.
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

void AltitudeTape::layout(const PfdSettings& settings, float logicalWidth) {
    const AltitudeSettings& a = settings.altitude;
    tape_.box = settings.altitudeTapeBox;
    tape_.visibleRange = float(a.visibleRange);
    tape_.step = a.step;
    tape_.alignment = a.alignment;
    tape_.minimum = 0;
    tape_.margin = 1;
    scale_ = layoutTape(tape_);
    // The clip limits only the vertical extent, so labels may reach past the tape box sideways.
    clip_ = gfx::Region(gfx::RectF{0, tape_.box.y, logicalWidth, tape_.box.height});
    // A tape anchored right gets its labels aligned far, any other near; labels start at the end
    // of their tick.
    labelFormat_.setAlignment((a.alignment & TextAnchor::RIGHT) ? gfx::StringAlignment::Far
                                                                : gfx::StringAlignment::Near);
    labelFormat_.setLineAlignment(gfx::StringAlignment::Center);
}

void AltitudeTape::paint(PfdPaint& p) const {
    const AltitudeSettings& a = p.settings.altitude;
    Canvas& c = p.canvas;
    // Configured colours are compared, so a tape background equal to the display's is not filled
    // again.
    if (p.styles.style(kStyleAltitudeTapeBackground).configuredColor !=
        p.styles.style(kStyleBackground).configuredColor) {
        c.fillRectangle(p.styles.brush(kStyleAltitudeTapeBackground), tape_.box.x, tape_.box.y,
                        tape_.box.width, tape_.box.height);
    }
    const double value = IndicatedAltitude();
    const TickWindow window = tickWindow(value, tape_.visibleRange, tape_.step, tape_.margin);
    {
        MovingTapeFrame frame(c, &clip_, tape_, scale_, value);
        const gfx::Pen* pen = p.styles.pen(kStyleAltitudeTape);
        const gfx::Brush* brush = p.styles.brush(kStyleAltitudeTape);
        const gfx::Font* font = p.fonts.font(kFontAltitudeTape);
        // Ticks run from x = 0 in the direction's sign, and labels sit at the tick's end.
        const float dir = tickDirection(a.alignment);
        for (int i = 0; i < window.count; ++i) {
            const int64_t v = window.value(i);
            // Ticks below zero altitude are skipped.
            if (v < 0) continue;
            const float y = frame.y(double(v));
            float length = a.smallTickSize;
            // A label step of 0 or less gives only small ticks and no labels, and keeps the modulo
            // from dividing by zero; with step 100 and label step 500, 500 and 1000 get big ticks
            // and labels.
            if (a.labelStep > 0 && v % a.labelStep == 0) {
                length = a.bigTickSize;
                const std::wstring label = altitudeTapeLabel(v, a.display);
                c.drawString(label.c_str(), -1, font, gfx::PointF{dir * length, y}, &labelFormat_,
                             brush);
            }
            c.drawLine(pen, 0, y, dir * length, y);
        }
        // The vertical line is left to the border lines when those are drawn, and needs at least
        // one tick to end at.
        if (a.verticalLine && !a.borderLines && window.count > 0) {
            c.drawLine(pen, 0, 0, 0, frame.y(double(window.last())));
        }
        // The band and index are drawn inside the frame so they move and clip with the ticks.
        drawGroundBand(p, window);
        drawApIndex(p);
    }
    if (a.borderLines) {
        const gfx::Pen* pen = p.styles.pen(kStyleAltitudeTape);
        const gfx::RectF& b = tape_.box;
        // Only an alignment of exactly LEFT puts the edge line on the box's left; any other value
        // puts it on the right.
        const float edge = a.alignment == TextAnchor::LEFT ? b.x : b.right();
        c.drawLine(pen, edge, b.y, edge, b.bottom());
        c.drawLine(pen, b.x, b.y, b.right(), b.y);
        c.drawLine(pen, b.x, b.bottom(), b.right(), b.bottom());
    }
}

void AltitudeTape::drawGroundBand(PfdPaint& p, const TickWindow& window) const {
    const AltitudeSettings& a = p.settings.altitude;
    const double value = IndicatedAltitude();
    const float k = scale_.k;
    // g is the ground's altitude, the indicated altitude less the height above ground, times
    // scale_.k: 3000 ft with 500 ft below and k = 0.5 gives 1250; b is the indicated altitude less
    // window.half in the same scale.
    const float g = float((value - HeightAboveLastGround()) * k);
    const float b = float((value - double(window.half)) * k);
    const float width = tape_.box.width;
    Canvas& c = p.canvas;
    switch (a.groundAspect) {
        case GroundAspect::Hatch:
            // Ground below the tape's lower end shows no band.
            if (b > g) c.fillRectangle(p.styles.brush(kStyleGroundHatch), 0, g, width, b - g);
            c.drawLine(p.styles.pen(kStyleGroundHatch), 0, g, width, g);
            break;
        case GroundAspect::Bar:
            // Bar draws one line at x = 0 between g and b; DoubleBar adds a second at twice the
            // ground thickness.
            c.drawLine(p.styles.pen(kStyleGroundBar), 0, g, 0, b);
            break;
        case GroundAspect::DoubleBar: {
            const float x2 = 2 * a.groundThickness;
            c.drawLine(p.styles.pen(kStyleGroundBar), 0, g, 0, b);
            c.drawLine(p.styles.pen(kStyleGroundBar), x2, g, x2, b);
            break;
        }
        case GroundAspect::None:
        default:
            break;
    }
}

// The autopilot altitude is scaled by the same k as the ground band.
void AltitudeTape::drawApIndex(PfdPaint& p) const {
    drawApAltitudeIndex(p, float(ApAltitude() * scale_.k));
}

// Engaged hold picks the engaged style, otherwise the armed one, and a transparent style draws
// nothing; the mirrored shapes turn to 90 instead of 270, and unknown shapes draw nothing.
void drawApAltitudeIndex(PfdPaint& p, float y) {
    const int slot = ApAltitudeHold() != 0 ? kStyleApEngaged : kStyleApArmed;
    if (p.styles.isTransparent(slot)) return;
    const gfx::Pen* pen = p.styles.pen(slot);
    const float size = p.settings.apIndexSize;
    const gfx::PointF at{0, y};
    Canvas& c = p.canvas;
    switch (SymbolShape(p.settings.apAltitudeIndexShape)) {
        case SymbolShape::Triangle:
            drawTriangle(c, pen, at, size, 270);
            break;
        case SymbolShape::ApShapeSmall:
            drawApShapeSmall(c, pen, at, size, 270);
            break;
        case SymbolShape::ApShapeBig:
            drawApShapeBig(c, pen, at, size, 270);
            break;
        case SymbolShape::ApShapeSmallMirrored:
            drawApShapeSmall(c, pen, at, size, 90);
            break;
        case SymbolShape::ApShapeBigMirrored:
            drawApShapeBig(c, pen, at, size, 90);
            break;
        case SymbolShape::DoubleTriangle:
            drawDoubleTriangle(c, pen, at, size, 270);
            break;
        case SymbolShape::DoubleTriangleMirrored:
            drawDoubleTriangle(c, pen, at, size, 90);
            break;
        default:
            break;
    }
}

}  // namespace zentra
