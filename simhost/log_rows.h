#pragma once
// A flight log's rows made usable: each on one time line (seconds from the
// first row, across midnight), out-of-order and repeated rows dropped, blank
// cells holding the last value and one-row glitches smoothed. Counts of what
// was done go into the import summary.
#include <array>
#include <string>
#include <vector>

#include "simhost/flight_log_csv.h"
#include "simhost/log_layout.h"

namespace simhost {

struct LogCleaning {
    int rowsRead = 0;
    int outOfOrder = 0;  // earlier than the row kept before them: dropped
    int repeated = 0;    // the same time as the row kept before them: dropped
    int untimed = 0;     // blank time: dropped
    int heldBlanks = 0;  // blank cells that took the last value
    int glitches = 0;    // one-row spikes replaced by their neighbours' mean
    int rollovers = 0;   // midnights crossed by the time of day
};

struct LogRows {
    std::vector<double> time;     // seconds from the first kept row
    std::vector<double> utcTime;  // seconds of the UTC day, 0 to below 86400
    std::vector<int> line;        // file line of each kept row
    // One value per kept row, in working units; empty: the log has no such
    // column, or the column holds no value at all.
    std::array<std::vector<double>, kLogFieldCount> values;
    std::array<std::vector<std::string>, kLogTextCount> texts;
    LogCleaning cleaning;

    size_t size() const { return time.size(); }
    bool has(LogField f) const { return !values[static_cast<int>(f)].empty(); }
    const std::vector<double>& of(LogField f) const { return values[static_cast<int>(f)]; }
    bool has(LogText t) const { return !texts[static_cast<int>(t)].empty(); }
    const std::vector<std::string>& of(LogText t) const { return texts[static_cast<int>(t)]; }
};

// Throws HostError naming the file and line: no time column in the header, a
// time, date or offset that cannot be read, a non-numeric cell in a numeric
// column, no usable row at all.
LogRows readLogRows(const FlightLogTable& table, const LogLayout& layout,
                    const std::string& fileName);

}  // namespace simhost
