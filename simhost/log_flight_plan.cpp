#include "simhost/log_flight_plan.h"

#include <algorithm>
#include <cctype>

#include "simhost/traffic_picture.h"

namespace simhost {

std::string waypointIdent(const std::string& logged) {
    std::string out;
    for (char c : logged) {
        const auto u = static_cast<unsigned char>(c);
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
        if (ident.empty()) continue;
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
            const size_t reached = std::min(i + 1, rows.size() - 1);
            plan[k].latitude = lat[reached];
            plan[k].longitude = lon[reached];
        }
        plan[k].placed = true;
    }
    return plan;
}

}  // namespace simhost
