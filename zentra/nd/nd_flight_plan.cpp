/*
 * Places the flight plan's waypoints as logical points about the compass centre. projectFlightPlan
 * picks the reference point: the aircraft, or in PLAN mode the waypoint at the clamped plan
 * centre. It then writes each waypoint's screenX and screenY through waypointScreenPosition, which
 * takes distance and bearing from greatCircle and multiplies the distance by the compass scale.
 */
#include "zentra/nd/nd_flight_plan.h"

#include <algorithm>
#include <cmath>

#include "zentra/draw/great_circle.h"

namespace zentra {

namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

uint32_t clampPlanCentre(uint32_t index, int count) {
    if (count <= 0) return 0;
    // For example, a count of 5 with index 9 gives 4.
    return std::min(index, uint32_t(count - 1));
}

gfx::StringAlignment waypointLabelAlignment(float offsetX) {
    if (offsetX > 0) return gfx::StringAlignment::Near;
    if (offsetX < 0) return gfx::StringAlignment::Far;
    return gfx::StringAlignment::Center;
}

gfx::PointF waypointScreenPosition(double refLat, double refLon, double lat, double lon,
                                   bool planMode, double trueHeadingRad, float scale) {
    float d = 0, b = 0;
    greatCircle(refLat, refLon, lat, lon, &d, &b);
    const double t = std::fmod(kTwoPi - double(b), kTwoPi);
    const double angle = planMode ? t : std::fmod(t - trueHeadingRad, kTwoPi);
    const double r = double(d) * double(scale);
    // Angle 0 points up, toward negative y. A distance of 10 at scale 5 and angle 0 lands at (0,
    // -50).
    return {float(r * std::sin(angle)), float(-r * std::cos(angle))};
}

bool segmentWithin(gfx::PointF a, gfx::PointF b, float radius) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    // t locates the point of the line nearest the centre, and clamping keeps it on the segment. A
    // zero-length segment uses a. For example, from (-10, 5) to (10, 5), t is 0.5 and the point
    // (0, 5) lies within radius 6.
    double t = len2 > 0 ? -(double(a.x) * dx + double(a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = a.x + t * dx, py = a.y + t * dy;
    // Not a number counts as within: the canvas refuses it itself.
    return !(px * px + py * py > double(radius) * radius);
}

void projectFlightPlan(FlightPlanTable& plan, uint32_t centre, bool planMode, double aircraftLat,
                       double aircraftLon, double trueHeadingRad, float scale, float range) {
    const int n = std::clamp(plan.count, 0, kFlightPlanCapacity);
    // A range that is not above 0, NaN included, returns before any write, so the waypoints keep
    // their earlier positions.
    if (!(range > 0) || n == 0) return;
    double refLat = aircraftLat, refLon = aircraftLon;
    if (planMode) {
        const FlightPlanWaypoint& c = plan.waypoints[clampPlanCentre(centre, n)];
        refLat = c.latitude;
        refLon = c.longitude;
    }
    for (int i = 0; i < n; ++i) {
        FlightPlanWaypoint& w = plan.waypoints[i];
        const gfx::PointF p = waypointScreenPosition(refLat, refLon, w.latitude, w.longitude,
                                                     planMode, trueHeadingRad, scale);
        w.screenX = p.x;
        w.screenY = p.y;
    }
}

}  // namespace zentra
