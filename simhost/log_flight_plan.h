#pragma once
// The flight plan a log flew, from the changes of its active waypoint: each
// waypoint in the order it became active, placed from where the log saw it.
#include <string>
#include <vector>

#include "simhost/log_rows.h"

namespace simhost {

struct LoggedWaypoint {
    std::string ident;  // 1 to 8 letters, digits or '-'
    double latitude = 0.0, longitude = 0.0;
    double activeFrom = 0.0;  // seconds from the log's start
    bool placed = false;      // the log had a position for it
};

// A logged waypoint name as the scenario takes it: letters, digits and '-'
// kept, upper case, at most 8; empty when nothing is left.
std::string waypointIdent(const std::string& logged);

// Each waypoint's position: from the last row it was active, WptDst along
// WptBrg (magnetic, made true with MagVar) from the aircraft when the log
// has both; else where the aircraft was when the next one became active
// (the last: at the log's end).
std::vector<LoggedWaypoint> flightPlanFromLog(const LogRows& rows);

// The ND range (nm) that shows the whole plan ahead from where the log
// starts: the smallest of 2, 5, 10, 20, 40, ... 640 nm that reaches the
// farthest waypoint.
double ndRangeForPlan(const LogRows& rows, const std::vector<LoggedWaypoint>& plan);

}  // namespace simhost
