/*
 * Derives per-row ground elevation, height above ground, an on-ground flag and the gear position
 * from a log's altitude and speed columns. trueAltitude picks the altitude column.
 * deriveGroundState finds the highest row and averages the altitude of the first still stretch
 * before it as the departure ground and of the last still stretch after it as the arrival ground.
 * It then judges each row against the ground on its side of that peak.
 */
#include "simhost/ground_state.h"

#include <algorithm>

namespace simhost {
namespace {

// The mean altitude over rows [from, to].
double meanOver(const std::vector<double>& alt, size_t from, size_t to) {
    // Callers pass from <= to within alt, so the divisor is at least 1; e.g. rows 2..4 holding
    // 100, 102 and 104 give 306 / 3 = 102.
    double sum = 0.0;
    for (size_t i = from; i <= to; ++i) sum += alt[i];
    return sum / static_cast<double>(to - from + 1);
}

}  // namespace

// Returns a reference to the log's own column, or to a function-local static empty vector, so the
// reference stays valid for callers either way.
const std::vector<double>& trueAltitude(const LogRows& rows) {
    for (LogField f : {LogField::MslAltitude, LogField::GpsAltitude, LogField::BaroAltitude}) {
        if (rows.has(f)) return rows.of(f);
    }
    static const std::vector<double> none;
    return none;
}

GroundState deriveGroundState(const LogRows& rows, const GroundRules& rules) {
    const size_t n = rows.size();
    const std::vector<double>& alt = trueAltitude(rows);
    // Standing still is judged on the ground speed, which reads down to 0;
    // lifting off on the airspeed, which the wings feel.
    const std::vector<double>* still = rows.has(LogField::GroundSpeed)
                                           ? &rows.of(LogField::GroundSpeed)
                                       : rows.has(LogField::Ias) ? &rows.of(LogField::Ias)
                                                                 : nullptr;
    // Without IAS, liftoff is judged on the ground speed too; with neither column both pointers
    // are null and no row counts as on the ground.
    const std::vector<double>* flying = rows.has(LogField::Ias) ? &rows.of(LogField::Ias) : still;

    GroundState g;
    g.groundElevation.assign(n, 0.0);
    g.heightAboveGround.assign(n, 0.0);
    g.onGround.assign(n, 0.0);
    g.gear.assign(n, 1.0);

    // The departure's ground is the first stationary stretch before the
    // highest point, the arrival's the last one after it.
    double departure = 0.0, arrival = 0.0;
    bool haveDeparture = false, haveArrival = false;
    size_t peak = 0;
    // Without altitude or a speed column, peak stays 0, both elevations stay 0 and elevationKnown
    // stays false.
    if (!alt.empty() && still) {
        peak = static_cast<size_t>(std::max_element(alt.begin(), alt.end()) - alt.begin());
        auto isStill = [&](size_t i) { return (*still)[i] < rules.stationarySpeed; };
        // Extends from the first still row while the next row, up to the peak, is still; e.g.
        // speeds 5, 2, 1, 0, 8 with stationarySpeed 3 give rows 1..3.
        for (size_t i = 0; i <= peak; ++i) {
            if (!isStill(i)) continue;
            size_t j = i;
            while (j + 1 <= peak && isStill(j + 1)) ++j;
            departure = meanOver(alt, i, j);
            haveDeparture = true;
            break;
        }
        // Counts down from the last row to the peak inclusive, so the first still row met ends the
        // last stretch; the stretch then grows back toward the peak.
        for (size_t i = n; i-- > peak;) {
            if (!isStill(i)) continue;
            size_t j = i;
            while (j > peak && isStill(j - 1)) --j;
            arrival = meanOver(alt, j, i);
            haveArrival = true;
            break;
        }
        // A log with one still stretch uses it for both ends.
        if (!haveDeparture) departure = arrival;
        if (!haveArrival) arrival = departure;
        g.elevationKnown = haveDeparture || haveArrival;
    }

    for (size_t i = 0; i < n; ++i) {
        const double elevation = i <= peak ? departure : arrival;
        g.groundElevation[i] = elevation;
        const double above = alt.empty() ? 0.0 : alt[i] - elevation;
        const bool slow = flying && (*flying)[i] < rules.liftoffSpeed;
        // With no known elevation, height is no test and the speed alone decides.
        const bool near = !g.elevationKnown || above < rules.groundBand;
        g.onGround[i] = slow && near ? 1.0 : 0.0;
        // A row below its ground elevation gets height 0 rather than a negative one.
        g.heightAboveGround[i] = g.onGround[i] != 0.0 ? 0.0 : std::max(0.0, above);
        g.gear[i] =
            rules.fixedGear || g.onGround[i] != 0.0 || g.heightAboveGround[i] < rules.gearHeight
                ? 1.0
                : 0.0;
    }
    return g;
}

}  // namespace simhost
