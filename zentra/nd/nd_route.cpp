// The ND's flight plan: the copy each render draws, its legs, waypoint
// symbols and idents, or the message that there is no plan.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "zentra/draw/display_text.h"
#include "zentra/draw/symbols.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_flight_plan.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

// Copies the live table so that one render draws a fixed plan. The count is clamped to
// 0..kFlightPlanCapacity, so a negative count copies nothing and a larger one is cut at capacity.
// Without a shared block the centre stays 0.
void NdDisplay::takeFlightPlan() {
    const FlightPlanTable& live = flightPlanTable();
    const int n = std::clamp(live.count, 0, kFlightPlanCapacity);
    std::copy_n(live.waypoints, n, plan_.waypoints);
    plan_.count = n;
    plan_.nextIndex = live.nextIndex;
    planCentre_ = 0;
    if (host::SharedData* block = getSharedData()) {
        // Other gauges step the index freely; the block is told where it stopped.
        planCentre_ = clampPlanCentre(block->ndPlanCentre, n);
        block->ndPlanCentre = planCentre_;
    }
}

// Draws nothing when hidden. With no waypoints it draws the message centred, then restores the
// label alignment, because format_ is shared with other text. Otherwise it projects the copy to
// screen on each call, using planCentre_ and the aircraft's position, true heading, scale and
// range.
void NdDisplay::drawFlightPlan(bool planMode) {
    if (!flightPlanVisible_) return;
    Canvas& c = paintCanvas();
    const NdFlightPlanSettings& fp = settings_.flightPlan;
    const gfx::Font* font = fonts_.font(kNdFontFlightPlan);
    const int n = plan_.count;
    if (n == 0) {
        format_.setAlignment(gfx::StringAlignment::Center);
        const std::wstring message = toDisplayText(fp.noPlanMessage.c_str());
        c.drawString(message.c_str(), -1, font, fp.noPlanPosition, &format_,
                     styles_.brush(kNdNoPlanMessage));
        format_.setAlignment(waypointLabelAlignment(fp.labelOffset.x));
        return;
    }
    const AircraftPositionRecord& at = AircraftPosition();
    projectFlightPlan(plan_, planCentre_, planMode, at.latitude, at.longitude, TrueHeadingRad(),
                      compassScale_, range_);

    // What lies wholly beyond the compass clip is skipped; the margin holds
    // the pens, the symbols and the longest label a waypoint can carry.
    const float r = geometry().radius;
    // Legs use the active-route pen while GpsDrivesNav() is non-zero and the inactive one
    // otherwise. A leg is skipped only when segmentWithin rejects it against the radius plus 50.
    const gfx::Pen* leg = styles_.pen(GpsDrivesNav() != 0 ? kNdActiveRoute : kNdInactiveRoute);
    const float legReach = r + 50.0f;
    for (int i = 1; i < n; ++i) {
        const FlightPlanWaypoint& a = plan_.waypoints[i - 1];
        const FlightPlanWaypoint& b = plan_.waypoints[i];
        if (!segmentWithin({a.screenX, a.screenY}, {b.screenX, b.screenY}, legReach)) continue;
        c.drawLine(leg, a.screenX, a.screenY, b.screenX, b.screenY);
    }

    format_.setAlignment(waypointLabelAlignment(fp.labelOffset.x));
    const float s = fp.waypointSize;
    const float fontSize = font != nullptr ? font->size() : 0.0f;
    const float labelReach =
        r + 50.0f + std::fabs(s) + std::hypot(fp.labelOffset.x, fp.labelOffset.y);
    for (int i = 0; i < n; ++i) {
        const FlightPlanWaypoint& w = plan_.waypoints[i];
        // Each label's reach adds the ident length times the font size as a bound on its width.
        // With radius 300, size 30 and offset (30,40) the base is 300+50+30+50 = 430, and a
        // 5-letter ident at size 40 adds 200. Passing the point twice tests it as a zero-length
        // segment.
        const float reach = labelReach + float(std::wcslen(w.ident)) * fontSize;
        if (!segmentWithin({w.screenX, w.screenY}, {w.screenX, w.screenY}, reach)) continue;
        // The next waypoint uses its own slot for both the symbol pen and the label brush.
        const int slot = i == plan_.nextIndex ? kNdNextWaypoint : kNdWaypoint;
        const gfx::Pen* pen = styles_.pen(slot);
        const gfx::PointF p{w.screenX, w.screenY};
        switch (fp.waypointShape) {
            case SymbolShape::Square:
                c.drawRectangle(pen, p.x - s, p.y - s, 2 * s, 2 * s);
                break;
            case SymbolShape::Circle:
                c.drawEllipse(pen, p.x - s, p.y - s, 2 * s, 2 * s);
                break;
            case SymbolShape::Diamond:
                drawDiamond(c, pen, p, s);
                break;
            case SymbolShape::Star:
                drawStar(c, pen, p, s);
                break;
            // Other shapes draw no symbol, but the ident is still drawn.
            default:
                break;
        }
        c.drawString(w.ident, -1, font, gfx::PointF{p.x + fp.labelOffset.x, p.y + fp.labelOffset.y},
                     &format_, styles_.brush(slot));
    }
}

}  // namespace zentra
