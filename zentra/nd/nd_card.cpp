// The marks around the ND's compass ring: the turning card with the AP
// heading index and heading line, the fixed heading index and fix indexes.
#include "zentra/draw/compass_card.h"
#include "zentra/draw/symbols.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

// Seven marks every 45 degrees; 0 is left out, because the heading index marks the top.
constexpr float kFixIndexAngles[] = {45, 90, 135, 180, 225, 270, 315};

// The PLAN view's marks and letters, north-up: the letters sit at their true sides.
struct PlanMark {
    float angle;
    const wchar_t* letter;
    float x, y;  // the letter's place in label radii
};
// NorthOnly uses only the first entry, so N must stay first.
constexpr PlanMark kPlanMarks[] = {
    {0, L"N", 0, -1}, {90, L"W", -1, 0}, {180, L"S", 0, 1}, {270, L"E", 1, 0}};

}  // namespace

// Copies the mode's geometry, the display's settings, pen, brush and per-mode fonts into a
// CompassCard and draws it on the paint canvas.
void NdDisplay::drawCard() {
    const ModeGeometry& g = geometry();
    CompassCard card;
    card.radius = g.radius;
    card.labelRadius = g.labelRadius;
    card.bigTick = g.bigTickSize;
    card.smallTick = g.smallTickSize;
    card.verySmallTick = g.verySmallTickSize;
    card.exterior = settings_.tickOrientation == TickOrientation::Exterior;
    card.tickPen = styles_.pen(kNdForeground);
    card.labelBrush = styles_.brush(kNdHeadingText);
    card.labelFont = fonts_.font(ndModeFont(kNdFontArcLabels, mode_));
    card.smallFont = fonts_.font(ndModeFont(kNdFontArcSmall, mode_));
    card.smallDigits = settings_.headingSmallDigits;
    card.format = &format_;
    // ARC draws the ticks around the heading; the clip zones hide what lies
    // outside the visible sector.
    const CardTicks ticks = mode_ == NdMode::Arc
                                ? cardTicksAround(Heading(), double(settings_.arcVisibleRange))
                                : CardTicks{};
    drawCompassCard(paintCanvas(), card, ticks);
}

void NdDisplay::drawApHeadingIndex() {
    Canvas& c = paintCanvas();
    // The engaged slot needs both the autopilot on and heading hold. Otherwise the armed slot is
    // used, even with hold set.
    const bool hold = ApHeadingHold() != 0;
    const int slot = AutopilotOn() != 0 && hold ? kNdApEngaged : kNdApArmed;
    // A transparent colour hides the index and the heading line alike.
    if (styles_.isTransparent(slot)) return;
    const float r = geometry().radius;
    const double apHeading = ApHeading();
    // Opened before the rotation, so the turn by the AP heading is confined to this scope, as with
    // each fix mark.
    CanvasContainer turned(c);
    if (frame_.quality.antiAliasing) c.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
    // Rotating by the AP heading lets the index and the line be drawn straight up towards (0, -r).
    c.rotateTransform(float(apHeading));
    drawApIndex(c, styles_.pen(slot), settings_.apHeadingIndexShape, {0, -r},
                settings_.apIndexSize);

    const double now = SimTime();
    // follow runs on every paint of a visible index, before the line's conditions are checked.
    headingLine_.follow(apHeading, now);
    const double t = settings_.headingLineTime;
    // A positive headingLineTime shows the line while headingLine_.recent(now, t) holds, unless
    // the style is None. A negative one shows it for as long as heading hold is on, and zero never
    // shows it. For example, t = -1 with hold on draws the line in the hold pen.
    const bool timed = t > 0 && settings_.headingLineStyle != HeadingLineStyle::None &&
                       headingLine_.recent(now, t);
    if (timed || (t < 0 && hold)) {
        c.drawLine(styles_.pen(hold ? kNdHeadingLineHold : kNdHeadingLine), 0, 0, 0, -r);
    }
}

void NdDisplay::drawHeadingIndex() {
    const float s = settings_.headingIndexSize;
    // !(s > 0) also stops a NaN size, not only zero or negative ones.
    if (!(s > 0)) return;
    Canvas& c = paintCanvas();
    const float r = geometry().radius;
    const gfx::Pen* pen = styles_.pen(kNdHeadingIndex);
    switch (settings_.headingIndexShape) {
        // The canvas is not rotated here, so the index stays at the ring top (0, -r) and reaches
        // outward by s.
        case SymbolShape::Line:
            c.drawLine(pen, 0, -r, 0, -r - s);
            break;
        case SymbolShape::Triangle:
            // With headingIndexTransparency the triangle is only outlined with the pen; otherwise
            // it is filled with the brush of the same slot.
            if (settings_.headingIndexTransparency) {
                drawTriangle(c, pen, {0, -r}, s, 0);
            } else {
                fillTriangle(c, styles_.brush(kNdHeadingIndex), {0, -r}, s, 0);
            }
            break;
        case SymbolShape::LineTriangle:
            drawTriangle(c, pen, {0, -r}, s, 0);
            // The line runs from the ring at -r to s - r, which is s units inward. With r = 100
            // and s = 10 it goes from y -100 to -90.
            c.drawLine(pen, 0, -r, 0, s - r);
            break;
        // Any other shape draws no index.
        default:
            break;
    }
}

void NdDisplay::drawFixIndexes() {
    Canvas& c = paintCanvas();
    const ModeGeometry& g = geometry();
    const float r = g.radius, s = g.fixIndexSize;
    // Each mark gets its own container and anti-aliasing as configured, rotated to its angle.
    // Lines point outward, and triangles are filled, turned by triangleAngle.
    const auto mark = [&](float angle, float triangleAngle) {
        CanvasContainer turned(c);
        if (frame_.quality.antiAliasing) c.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
        c.rotateTransform(angle);
        if (g.fixIndexShape == SymbolShape::Line) {
            c.drawLine(styles_.pen(kNdFixIndexes), 0, -r, 0, -r - s);
        } else {
            fillTriangle(c, styles_.brush(kNdFixIndexes), {0, -r}, s, triangleAngle);
        }
    };
    // Outside PLAN the geometry's shape decides, and None draws nothing.
    if (mode_ != NdMode::Plan) {
        if (g.fixIndexShape == SymbolShape::None) return;
        for (float angle : kFixIndexAngles) mark(angle, 0);
        return;
    }
    // PLAN does not check the geometry's None shape; planFixIndexes decides instead. Its triangles
    // turn by 180, and each mark carries its compass letter.
    if (settings_.planFixIndexes == PlanFixIndexes::None) return;
    // NorthOnly draws only kPlanMarks[0]; any other setting that is not None draws all four.
    const int count = settings_.planFixIndexes == PlanFixIndexes::NorthOnly ? 1 : 4;
    const float l = g.labelRadius;
    for (int i = 0; i < count; ++i) {
        const PlanMark& m = kPlanMarks[i];
        mark(m.angle, 180);
        // The letter is drawn after the mark's container closes, so it is not rotated. It sits at
        // its unit offset times the label radius: with a labelRadius of 80, S sits at (0, 80).
        c.drawString(m.letter, -1, fonts_.font(kNdFontPlanLabels), gfx::PointF{m.x * l, m.y * l},
                     &format_, styles_.brush(kNdHeadingText));
    }
}

}  // namespace zentra
