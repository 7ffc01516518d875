/*
 * Reads a flight-log CSV text into a table. `#` lines before the header give key="value"
 * attributes and possibly a units row. The first other line must be column names. Later lines are
 * data rows, each kept with its line number. splitCsvLine does the cell splitting for both the
 * header and the rows.
 */
#include "simhost/flight_log_csv.h"

#include <cctype>

#include "simhost/host_error.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

// key="value" pairs of a `#` line, in order.
std::vector<std::pair<std::string, std::string>> attributePairs(std::string_view s) {
    std::vector<std::pair<std::string, std::string>> out;
    // Each `="` marks a value. The key is the run of letters, digits and underscores just before
    // it. For `# src="log" rate="10"` this gives (src, log) then (rate, 10).
    size_t i = 0;
    while (true) {
        const size_t eq = s.find("=\"", i);
        if (eq == std::string_view::npos) break;
        size_t k = eq;
        while (k > i && (std::isalnum(static_cast<unsigned char>(s[k - 1])) || s[k - 1] == '_'))
            --k;
        const size_t close = s.find('"', eq + 2);
        // A value whose quote is never closed ends the scan.
        if (close == std::string_view::npos) break;
        // A value with no key before it is skipped, but the scan goes on after it.
        if (k < eq)
            out.emplace_back(std::string(s.substr(k, eq - k)),
                             std::string(s.substr(eq + 2, close - eq - 2)));
        i = close + 1;
    }
    return out;
}

// A header starts with a column name; a line that starts with a date, a time
// or a number is a data row and the header is missing.
bool looksLikeData(const std::string& firstCell) {
    // An empty first cell counts as a header, not data.
    if (firstCell.empty()) return false;
    for (char c : firstCell) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != ':' && c != '.' &&
            c != '/' && c != '+')
            return false;
    }
    return true;
}

}  // namespace

bool splitCsvLine(std::string_view line, std::vector<std::string>& cells) {
    cells.clear();
    std::string cell;
    bool quoted = false;
    // A quote opens or closes quoting anywhere in a cell. Inside quotes, a doubled quote stands
    // for one quote character.
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back(trimBlanks(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Every cell is trimmed, quoted text too. An empty line yields one empty cell.
    cells.emplace_back(trimBlanks(cell));
    // False means the line ended inside quotes.
    return !quoted;
}

FlightLogTable readFlightLogCsv(std::string_view text, const std::string& fileName) {
    FlightLogTable t;
    std::vector<std::string> hashLines;  // `#` lines before the header, without the `#`
    std::vector<std::string> cells;
    int lineNo = 0;
    bool haveHeader = false;
    for (const std::string& raw : splitLines(text)) {
        ++lineNo;
        std::string_view line = trimBlanks(raw);
        // A fixed three-byte prefix on the first line is dropped before trimming again.
        if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line = trimBlanks(line.substr(3));
        if (line.empty()) continue;
        // `#` lines are taken before splitting, so an open quote in one never raises an error.
        if (!haveHeader && line.front() == '#') {
            hashLines.emplace_back(line.substr(1));
            for (auto& kv : attributePairs(line)) t.attributes.push_back(std::move(kv));
            continue;
        }
        if (!splitCsvLine(line, cells)) throw HostError(fileName, lineNo, "a quote is left open");
        if (!haveHeader) {
            // A first line that is only digits and date or time punctuation is treated as data,
            // which means the header is missing.
            if (looksLikeData(cells.front())) {
                throw HostError(fileName, lineNo,
                                "no header line: this line holds data, not column names");
            }
            t.header = cells;
            haveHeader = true;
            // The units line: the last `#` line with a cell for every column.
            if (!hashLines.empty()) {
                std::vector<std::string> units;
                // The units row is taken only when its last `#` line splits cleanly into exactly
                // as many cells as the header has.
                if (splitCsvLine(hashLines.back(), units) && units.size() == t.header.size()) {
                    t.units = units;
                }
            }
            continue;
        }
        if (line.front() == '#') continue;  // a note between rows
        // Extra cells are an error; short rows are padded with empty cells below.
        if (cells.size() > t.header.size()) {
            throw HostError(fileName, lineNo,
                            "the row has " + std::to_string(cells.size()) +
                                " cells, the header names " + std::to_string(t.header.size()) +
                                " columns");
        }
        cells.resize(t.header.size());
        t.rows.push_back({lineNo, cells});
    }
    // A text with only blank or `#` lines has no header and is refused.
    if (!haveHeader) throw HostError(fileName, 0, "no header line of column names");
    return t;
}

}  // namespace simhost
