/*
 * Rebuilds the route a log flew from its active-waypoint text and positions, and picks a map range
 * that fits it. waypointIdent normalises each logged name; flightPlanFromLog collapses runs of
 * rows with the same name into one entry per change, remembers the last row each was active, then
 * places each one from that row. ndRangeForPlan measures the placed waypoints from the first
 * logged position and rounds up to a range step.
 */
#include "simhost/log_flight_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "simhost/traffic_picture.h"

namespace simhost {

std::string waypointIdent(const std::string& logged) {
    std::string out;
    for (char c : logged) {
        const auto u = static_cast<unsigned char>(c);
        // Other characters are dropped rather than replaced, and only the first 8 kept ones count,
        // e.g. "kabc 1" becomes "KABC1".
        if (std::isalnum(u) || c == '-') out += static_cast<char>(std::toupper(u));
        if (out.size() == 8) break;
    }
    return out;
}

std::vector<LoggedWaypoint> flightPlanFromLog(const LogRows& rows) {
    std::vector<LoggedWaypoint> plan;
    if (!rows.has(LogText::ActiveWaypoint)) return plan;
    const auto& active = rows.of(LogText::ActiveWaypoint);
    std::vector<size_t> lastRow;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string ident = waypointIdent(active[i]);
        // Rows with no usable name neither start a waypoint nor extend the current one's last row.
        if (ident.empty()) continue;
        // Only a change starts an entry, so a waypoint that becomes active again after another is
        // listed twice; lastRow.back() then follows the latest row of the current run.
        if (plan.empty() || plan.back().ident != ident) {
            plan.push_back({ident, 0.0, 0.0, rows.time[i], false});
            lastRow.push_back(i);
        }
        lastRow.back() = i;
    }
    if (!rows.has(LogField::Latitude) || !rows.has(LogField::Longitude)) return plan;
    const auto& lat = rows.of(LogField::Latitude);
    const auto& lon = rows.of(LogField::Longitude);
    const bool pointed =
        rows.has(LogField::WaypointDistance) && rows.has(LogField::WaypointBearing);
    for (size_t k = 0; k < plan.size(); ++k) {
        const size_t i = lastRow[k];
        if (pointed) {
            const double variation =
                rows.has(LogField::MagVar) ? rows.of(LogField::MagVar)[i] : 0.0;
            destinationPoint(lat[i], lon[i], rows.of(LogField::WaypointBearing)[i] + variation,
                             rows.of(LogField::WaypointDistance)[i], plan[k].latitude,
                             plan[k].longitude);
        } else {
            // The row just after its last active row, clamped to the final row for a waypoint
            // still active when the log ends.
            const size_t reached = std::min(i + 1, rows.size() - 1);
            plan[k].latitude = lat[reached];
            plan[k].longitude = lon[reached];
        }
        plan[k].placed = true;
    }
    return plan;
}

double ndRangeForPlan(const LogRows& rows, const std::vector<LoggedWaypoint>& plan) {
    double farthest = 0.0;
    if (rows.has(LogField::Latitude) && rows.has(LogField::Longitude)) {
        const double lat0 = rows.of(LogField::Latitude)[0], lon0 = rows.of(LogField::Longitude)[0];
        for (const LoggedWaypoint& w : plan) {
            if (!w.placed) continue;
            // Flat earth is close enough to pick a range step.
            const double north = (w.latitude - lat0) * 60.0;
            const double east = std::remainder(w.longitude - lon0, 360.0) * 60.0 *
                                std::cos(lat0 * std::numbers::pi / 180.0);
            farthest = std::max(farthest, std::hypot(north, east));
        }
    }
    // E.g. a farthest waypoint 27 nm away gives 40; anything past 320 nm gives 640, and a plan
    // with nothing placed gives 2.
    for (double range : {2.0, 5.0, 10.0, 20.0, 40.0, 80.0, 160.0, 320.0}) {
        if (farthest <= range) return range;
    }
    return 640.0;
}

}  // namespace simhost
