/*
 * Turns a flight log's text into scenario text and a summary for the user. The CSV becomes a
 * table, and the layout turns the table into cleaned rows with a time column. From the rows come
 * the ground state, the channels, the flight plan and the ND range, which fill an ImportedFlight
 * that is written out as the scenario. A log whose last time passes 86400 s is refused before
 * anything is derived from it.
 */
#include "simhost/flight_log_import.h"

#include <cstdio>

#include "simhost/flight_log_csv.h"
#include "simhost/host_error.h"
#include "simhost/log_flight_plan.h"
#include "simhost/log_rows.h"
#include "simhost/log_scenario_writer.h"

namespace simhost {
namespace {

// Formats seconds as H:MM:SS, rounded to the nearest second: 3725.6 becomes 3726, shown as
// 1:02:06; hours are not wrapped at 24.
std::string clock(double seconds) {
    const long s = static_cast<long>(seconds + 0.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

std::string summaryOf(const std::string& fileName, const LogRows& rows, const GroundState& g,
                      size_t waypoints) {
    const LogCleaning& c = rows.cleaning;
    // Two lines, each ending in a newline as ImportResult.summary needs; this first line sets rows
    // used against rows read and the span given by the last time.
    std::string s = "simhost: " + fileName + ": " + std::to_string(rows.size()) + " of " +
                    std::to_string(c.rowsRead) + " rows used, " + clock(rows.time.back()) +
                    " of flight";
    s += "; dropped " + std::to_string(c.outOfOrder) + " out of order, " +
         std::to_string(c.repeated) + " repeated, " + std::to_string(c.untimed) +
         " without a time\n";
    s += "simhost: " + fileName + ": " + std::to_string(c.heldBlanks) + " blank cells held, " +
         std::to_string(c.glitches) + " glitches smoothed, " + std::to_string(c.rollovers) +
         " midnight rollovers, " + std::to_string(waypoints) + " waypoints; ";
    // Start and end ground states are reported only when the elevation is known; otherwise one
    // note takes their place.
    if (g.elevationKnown) {
        s +=
            "on the ground at the start: " + std::string(g.onGround.front() != 0.0 ? "yes" : "no") +
            ", at the end: " + (g.onGround.back() != 0.0 ? "yes" : "no") + "\n";
    } else {
        s += "no stationary stretch: ground elevation unknown, on the ground by speed alone\n";
    }
    return s;
}

}  // namespace

ImportResult importFlightLog(std::string_view text, const std::string& fileName,
                             const ImportOptions& options, const LogLayout& layout) {
    const FlightLogTable table = readFlightLogCsv(text, fileName);
    const LogRows rows = readLogRows(table, layout, fileName);
    // The last cleaned time is taken as the span, so 86400.5 s is refused here while exactly 86400
    // s passes.
    if (rows.time.back() > 86400.0) {
        throw HostError(
            fileName, 0,
            "the log spans " + clock(rows.time.back()) + ": a replay is at most 24 hours");
    }
    const GroundState ground = deriveGroundState(rows, options.ground);
    ImportedFlight flight;
    flight.source = fileName;
    // When several attributes are named airframe_name the last one wins; with none, airframe keeps
    // its default.
    for (const auto& [key, value] : table.attributes) {
        if (key == "airframe_name") flight.airframe = value;
    }
    flight.time = rows.time;
    flight.channels = logChannels(rows, ground, options.channels);
    flight.plan = flightPlanFromLog(rows);
    // The ND range is taken from the plan, so the plan has to be built first.
    flight.ndRange = ndRangeForPlan(rows, flight.plan);
    return {writeImportedScenario(flight), summaryOf(fileName, rows, ground, flight.plan.size())};
}

}  // namespace simhost
