/*
 * Draws the parts of a round engine dial from an instrument's settings. Values map linearly to
 * angles, starting at startAngle and scaled by scale. The sector and needle follow the current
 * value, clamped by clampedOffset, and take the danger style when inDanger holds. The arcs split
 * at the danger threshold and all take the off pen for an engine that is off. Each tick picks its
 * pen from its own value.
 */
#include "zentra/eicas/dial.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zentra/eicas/eicas_slots.h"
#include "zentra/eicas/value_text.h"

namespace zentra {

namespace {

using Type = EicasInstrument::DisplayType;

// The point (centre.x + distance, centre.y) turned about the centre.
gfx::PointF turned(gfx::PointF centre, float distance, double degrees) {
    // On a y-down canvas, positive angles turn clockwise from +x.
    const double rad = degrees * std::numbers::pi / 180.0;
    return {float(centre.x + distance * std::cos(rad)), float(centre.y + distance * std::sin(rad))};
}

// A segment along the +x axis from the centre, turned about it.
void drawRadial(EicasPaint& p, const gfx::Pen* pen, gfx::PointF centre, float from, float to,
                double degrees) {
    p.canvas.drawLine(pen, turned(centre, from, degrees), turned(centre, to, degrees));
}

double angleOf(const EicasInstrument& r, double value) {
    // This mapping is unclamped. With startAngle 135, min 0 and scale 2.7, value 50 maps to 270
    // degrees.
    return double(r.startAngle) + (value - double(r.min)) * double(r.scale);
}

// A tick takes the danger pen only strictly on the danger side, and only
// while the danger pen is not the thicker one.
int tickPen(EicasPaint& p, const EicasInstrument& r, double t) {
    const bool thin =
        p.styles.style(kEicasQuadrantDanger).width <= p.styles.style(kEicasQuadrantNormal).width;
    const bool dangerSide = (r.dangerSense == DangerSense::High && t > r.dangerThreshold) ||
                            (r.dangerSense == DangerSense::Low && t < r.dangerThreshold);
    return r.dangerZone && thin && dangerSide ? kEicasQuadrantDanger : kEicasQuadrantNormal;
}

bool labelled(const EicasInstrument& r, double t) {
    if (r.tickLabelInterval == 0.0f) return false;
    const double q = (t - double(r.firstTick)) / double(r.tickLabelInterval);
    // A label falls where t is within 0.001 of a whole number of label intervals from firstTick.
    // With firstTick 0 and interval 20, 40 is labelled and 50 is not. A tick at or below min also
    // needs displayZero.
    return std::fabs(q - std::floor(q + 0.5)) < 0.001 && (r.displayZero || t > r.min);
}

}  // namespace

double clampedOffset(const EicasInstrument& r, double value) {
    const double lo = r.min;
    // Taking the larger of min and max makes an inverted range show every value as min. Example:
    // with min 0 and max 100, 150 gives 100 and −5 gives 0.
    const double hi = std::max(r.min, r.max);
    // A value that is not a number shows as min.
    if (!(value >= lo)) return 0.0;
    return std::min(value, hi) - lo;
}

void drawSector(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, float radius,
                double value) {
    const bool danger = inDanger(r, value);
    const float sweep = float(clampedOffset(r, value) * double(r.scale));
    if (r.displayType == Type::Quadrant) {
        const int slot = danger ? kEicasPieDanger : kEicasPieNormal;
        if (p.styles.isTransparent(slot)) return;
        p.canvas.fillPie(p.styles.brush(slot), c.x - radius, c.y - radius, 2 * radius, 2 * radius,
                         r.startAngle, sweep);
        return;
    }
    const float outer = r.needleEndRadiusRatio * radius;
    p.canvas.fillPie(p.styles.brush(danger ? kEicasSectorDanger : kEicasSectorNormal), c.x - outer,
                     c.y - outer, 2 * outer, 2 * outer, r.startAngle, sweep);
    if (r.needleStartRadiusRatio > 0) {
        // The background disc covers the middle of the pie, leaving a ring between the start and
        // end radii.
        const float inner = r.needleStartRadiusRatio * radius;
        p.canvas.fillEllipse(p.styles.brush(kEicasBackground), c.x - inner, c.y - inner, 2 * inner,
                             2 * inner);
    }
}

void drawArcs(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, float radius, bool off) {
    const float a = float(angleOf(r, r.dangerThreshold));
    const auto arc = [&](int slot, float from, float to) {
        // The sweep is to − from. On a HIGH dial, the arc from the threshold to endAngle therefore
        // covers the danger side. The off pen replaces every slot for an engine that is off.
        p.canvas.drawArc(p.styles.pen(off ? kEicasQuadrantOff : slot), c.x - radius, c.y - radius,
                         2 * radius, 2 * radius, from, to - from);
    };
    const bool high = r.dangerZone && r.dangerSense == DangerSense::High;
    const bool low = r.dangerZone && r.dangerSense == DangerSense::Low;
    if (high) {
        arc(kEicasQuadrantNormal, r.startAngle, a);
        arc(kEicasQuadrantDanger, a, r.endAngle);
    } else if (low) {
        arc(kEicasQuadrantNormal, a, r.endAngle);
        arc(kEicasQuadrantDanger, r.startAngle, a);
    } else {
        arc(kEicasQuadrantNormal, r.startAngle, r.endAngle);
    }
}

void drawTicks(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, float radius) {
    if (!(r.tickInterval > 0) || !(r.tickSize > 0)) return;
    const float inner = radius - r.tickSize;
    const gfx::Font* font = p.fonts.font(kEicasFontTicks);
    const gfx::Brush* labelBrush = p.styles.brush(kEicasQuadrantNormal);
    // Ticks are counted from firstTick rather than summed, so a tiny
    // interval cannot stall the loop; their number is bounded.
    int pen = -1;
    for (int i = 0; i < kMaxDialTicks; ++i) {
        const double t = double(r.firstTick) + double(i) * double(r.tickInterval);
        // Written as !(t <= max), so a NaN tick ends the loop.
        if (!(t <= r.max)) break;
        const double angle = angleOf(r, t);
        pen = tickPen(p, r, t);
        // On a LOW dial, a tick at or below min is left out unless extremumTick asks for it. Its
        // label can still be drawn.
        if (!(t <= r.min && !r.extremumTick && r.dangerSense == DangerSense::Low)) {
            drawRadial(p, p.styles.pen(pen), c, radius, inner, angle);
        }
        if (labelled(r, t)) {
            const std::wstring text =
                fixedText(t / double(r.tickValueDivider), r.tickLabelDecimals);
            // Labels sit on the circle of 0.6 radius, along the tick's angle.
            p.canvas.drawString(text.c_str(), -1, font, turned(c, 0.6f * radius, angle), &p.format,
                                labelBrush);
        }
    }
    if (r.dangerSense == DangerSense::High && r.extremumTick) {
        // Without a tick in the loop the end tick takes the pen max would.
        if (pen < 0) pen = tickPen(p, r, r.max);
        drawRadial(p, p.styles.pen(pen), c, radius, inner, angleOf(r, r.max));
    }
}

void drawNeedle(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, float radius,
                double value) {
    // This is the same angle as angleOf, but the value is clamped first, so the needle stays
    // between startAngle and the angle of max.
    const double angle = double(r.startAngle) + clampedOffset(r, value) * double(r.scale);
    const int pen = inDanger(r, value) ? kEicasNeedleDanger : kEicasNeedleNormal;
    drawRadial(p, p.styles.pen(pen), c, r.needleStartRadiusRatio * radius,
               r.needleEndRadiusRatio * radius, angle);
}

}  // namespace zentra
