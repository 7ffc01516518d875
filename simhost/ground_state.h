#pragma once
// Where the ground is under a logged flight, which rows are on it, the height
// above it and the gear, derived from the speeds and altitudes of the log
// (docs/import.md tells the rules).
#include <vector>

#include "simhost/log_rows.h"

namespace simhost {

struct GroundRules {
    double stationarySpeed = 3.0;  // kt: below it the aircraft stands still
    double liftoffSpeed = 50.0;    // kt: below it, near the ground, on the ground
    double groundBand = 100.0;     // ft above the ground elevation still counted as near it
    double gearHeight = 500.0;     // ft: a retractable gear is down below this height
    bool fixedGear = false;
};

struct GroundState {
    bool elevationKnown = false;            // a stationary stretch gave the ground elevation
    std::vector<double> groundElevation;    // ft, per row
    std::vector<double> heightAboveGround;  // ft, per row, 0 on the ground
    std::vector<double> onGround;           // 1 or 0, per row
    std::vector<double> gear;               // 1 down or 0 up, per row
};

GroundState deriveGroundState(const LogRows& rows, const GroundRules& rules);

// The row's true altitude: GPS MSL, else GPS, else baro altitude; empty when
// the log has none.
const std::vector<double>& trueAltitude(const LogRows& rows);

}  // namespace simhost
