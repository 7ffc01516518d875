#pragma once
// Reads a flight log CSV as loggers write it: `#` lines first (one may carry
// key="value" pairs such as airframe_name, the last before the header may be
// the units), then a header of column names, then one row per line. Cells
// are text here; what they mean is the layout's business.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace simhost {

struct FlightLogTable {
    std::vector<std::pair<std::string, std::string>> attributes;  // key="value" pairs
    std::vector<std::string> header;                              // column names, trimmed
    std::vector<std::string> units;  // one per column, trimmed; empty without a units line
    struct Row {
        int line = 0;                    // 1-based line of the file
        std::vector<std::string> cells;  // trimmed; as many as the header (missing ones blank)
    };
    std::vector<Row> rows;
};

// Throws HostError naming the file and line: no header line (none at all, or
// a first line that holds data), an open quote, a row with more cells than
// the header.
FlightLogTable readFlightLogCsv(std::string_view text, const std::string& fileName);

// One CSV line's cells, trimmed; double quotes keep commas (a doubled quote
// is a quote). False when a quote is left open.
bool splitCsvLine(std::string_view line, std::vector<std::string>& cells);

}  // namespace simhost
