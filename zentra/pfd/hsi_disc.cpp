// The HSI's compass disc: card, ticks and labels turning with the heading,
// autopilot heading index and heading line, fixed marks, bearing needles.
#include <cmath>
#include <string>

#include "zentra/draw/compass_card.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/symbol_shape.h"
#include "zentra/draw/symbols.h"
#include "zentra/draw/text_format.h"
#include "zentra/pfd/hsi_display.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

// Non-const because fillNeedles and drawDiscApIndex update needles_ and the heading line timer on
// each paint. After the canvas moves to the disc centre, the card container turns by -heading so
// the ticks and the AP index turn with the card. The index marks and needles are drawn after that
// container closes, so they stay fixed.
void HsiDisplay::paintDisc(PfdPaint& p) {
    const HsiSettings& h = p.settings.hsi;
    Canvas& c = p.canvas;
    const float r = h.radius;
    const float cx = h.center.x, cy = h.center.y;
    const double heading = Heading();
    // The disc is filled only when its colour differs from the main background and is not
    // transparent; a fill in the same colour would change nothing.
    if (p.styles.style(kStyleHsiBackground).configuredColor !=
            p.styles.style(kStyleBackground).configuredColor &&
        !p.styles.isTransparent(kStyleHsiBackground)) {
        c.fillEllipse(p.styles.brush(kStyleHsiBackground), cx - r, cy - r, 2 * r, 2 * r);
    }
    if (h.borderLine)
        c.drawEllipse(p.styles.pen(kStyleHsiForeground), cx - r, cy - r, 2 * r, 2 * r);

    CanvasContainer centred(c);
    c.translateTransform(cx, cy);
    // The centred alignment set here stays on the shared p.format for whatever draws after it.
    p.format.setAlignment(gfx::StringAlignment::Center);
    p.format.setLineAlignment(gfx::StringAlignment::Center);
    applyRenderingQuality(c, p.quality, false);
    {
        CanvasContainer card(c);
        c.rotateTransform(float(-heading));
        drawDiscTicks(p, heading);
        drawDiscApIndex(p);
    }
    if (h.index) {
        const gfx::Pen* pen = p.styles.pen(kStyleHsiForeground);
        for (float angle : kHsiIndexMarks) {
            CanvasContainer mark(c);
            c.rotateTransform(angle);
            c.drawLine(pen, 0, -r, 0, -r - h.indexSize);
        }
    }
    fillNeedles(p);
    drawNavNeedles(c, needles_);
}

void HsiDisplay::drawDiscTicks(PfdPaint& p, double heading) const {
    const HsiSettings& h = p.settings.hsi;
    CompassCard card;
    card.radius = h.radius;
    card.labelRadius = h.labelRadius;
    card.bigTick = h.bigTickSize;
    card.smallTick = h.smallTickSize;
    card.verySmallTick = h.verySmallTickSize;
    card.exterior = HsiTickOrientation(h.tickOrientation) == HsiTickOrientation::Exterior;
    card.tickPen = p.styles.pen(kStyleHsiForeground);
    card.labelBrush = p.styles.brush(kStyleHsiText);
    card.labelFont = p.fonts.font(kFontHsi);
    card.smallFont = p.fonts.font(kFontHsiSmall);
    card.smallDigits = h.smallDigits;
    card.format = &p.format;
    // cardTicksAround picks the ticks near the heading within the visible range.
    drawCompassCard(p.canvas, card, cardTicksAround(heading, h.visibleRange));
}

void HsiDisplay::drawDiscApIndex(PfdPaint& p) {
    const HsiSettings& h = p.settings.hsi;
    Canvas& c = p.canvas;
    const bool hold = ApHeadingHold() != 0;
    // The engaged style needs both the autopilot on and heading hold; otherwise the armed style is
    // used. A transparent slot hides both the index and the heading line.
    const int slot = AutopilotOn() != 0 && hold ? kStyleApEngaged : kStyleApArmed;
    if (p.styles.isTransparent(slot)) return;
    const gfx::Pen* pen = p.styles.pen(slot);
    const float r = h.radius, size = p.settings.apIndexSize;
    const double apHeading = ApHeading();
    CanvasContainer turned(c);
    if (p.quality.antiAliasing) c.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
    // Inside the card turned by -heading, this rotation leaves the index at apHeading minus
    // heading from the top.
    c.rotateTransform(float(apHeading));
    const gfx::PointF at{0, -r};
    drawApIndex(c, pen, SymbolShape(p.settings.apHeadingIndexShape), at, size);
    // The timer decides from the AP heading, the sim time, the configured time, hold and the line
    // style whether the line from centre to rim is drawn.
    if (headingLine_.shown(apHeading, SimTime(), h.headingLineTime, hold,
                           HeadingLineStyle(h.headingLineStyle))) {
        c.drawLine(p.styles.pen(hold ? kStyleHeadingLineHold : kStyleHeadingLine), 0, 0, 0, -r);
    }
}

void HsiDisplay::fillNeedles(PfdPaint& p) {
    const StyleTable& st = p.styles;
    const bool gps = GpsDrivesNav() != 0;
    needles_.dotPen = st.pen(kStyleHsiForeground);
    needles_.vor1Pen = st.pen(kStyleVor1Needle);
    needles_.vor2Pen = st.pen(kStyleVor2Needle);
    needles_.adfPen = st.pen(kStyleAdfNeedle);
    needles_.coursePen = st.pen(gps ? kStyleGpsNeedle : kStyleCourseNeedle);
    needles_.deviationPen = st.pen(kStyleDeviationBar);
    needles_.toFromBrush = st.brush(kStyleToFromBackground);
    needles_.vor1Angle = float(Vor1Bearing());
    needles_.vor2Angle = float(Vor2Bearing());
    needles_.adfAngle = float(AdfRelativeBearing());
    // The needles are drawn outside the card rotation, so the course is made relative by
    // subtracting the heading; the VOR and ADF bearings are used as read.
    needles_.courseAngle = float(NavCourse(1) - Heading());
    needles_.deviation = float(HsiCdiNeedle());
    // With GPS driving navigation the to/from value is forced to 0.
    needles_.toFrom = gps ? 0.0f : float(HsiToFromFlag());
    needles_.deviationBarVisible = NavFlag(1) != 0;
    // A VOR needle needs both its nav flag and a non-empty ident.
    needles_.vor1Visible = NavFlag(1) != 0 && NavIdent(1)[0] != '\0';
    needles_.vor2Visible = NavFlag(2) != 0 && NavIdent(2)[0] != '\0';
    needles_.adfVisible = AdfSignal() != 0 && AdfIdent()[0] != '\0';
    needles_.courseVisible = true;
}

}  // namespace zentra
