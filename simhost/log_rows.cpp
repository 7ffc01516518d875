/*
 * Turns a parsed CSV table into time-aligned columns for one layout. readLogRows first maps each
 * layout column found in the header to its index and unit. It then walks the rows once, building
 * an absolute time from date, time of day and counted midnight rollovers, dropping untimed,
 * repeated and earlier rows, and parsing cells only of the rows it keeps. Afterwards blanks are
 * filled from neighbouring values and then one-row spikes are smoothed, so the spike test only
 * sees filled columns. Each drop, fill and smoothing is counted in the result's cleaning record.
 */
#include "simhost/log_rows.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "simhost/host_error.h"
#include "simhost/readable_text.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

// Seconds in a day; a row's time is its date in days times this, plus the time of day.
constexpr double kDay = 86400.0;
// Marks a blank numeric cell until holdLastValue fills it; being NaN, it compares equal to
// nothing.
const double kBlank = std::numeric_limits<double>::quiet_NaN();

// Exact match against the header cells; -1 for a null name or a name the header lacks.
int columnIndex(const FlightLogTable& t, const char* name) {
    if (!name) return -1;
    for (size_t i = 0; i < t.header.size(); ++i) {
        if (t.header[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March so that February's leap day falls at the end of the year, in
    // 400-year eras of 146097 days. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe
    // 135080, and 4*146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

std::optional<long long> parseDate(const std::string& s) {
    int y = 0, m = 0, d = 0, n = 0;
    // %n records how many characters were consumed, so trailing text after the day fails the
    // length check; the month must be 1 to 12 and the day 1 to 31.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &n) != 3 ||
        n != static_cast<int>(s.size()) || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    return daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
}

// hh:mm:ss with optional fractional seconds, or hh:mm; seconds of the day.
std::optional<double> parseTimeOfDay(const std::string& s, bool secondsRequired) {
    int h = 0, m = 0, n = 0;
    // "12:05" gives 43500 when seconds are optional; "12:05:30.5" gives 43530.5. Anything after
    // the minutes must be a colon and then a seconds number from 0 to below 61.
    if (std::sscanf(s.c_str(), "%2d:%2d%n", &h, &m, &n) != 2 || h < 0 || h > 23 || m < 0 || m > 59)
        return std::nullopt;
    double sec = 0.0;
    if (n < static_cast<int>(s.size())) {
        if (s[n] != ':') return std::nullopt;
        auto v = parseNumber(std::string_view(s).substr(n + 1));
        if (!v || *v < 0.0 || *v >= 61.0) return std::nullopt;
        sec = *v;
    } else if (secondsRequired) {
        return std::nullopt;
    }
    return h * 3600.0 + m * 60.0 + sec;
}

// [+-]hh:mm or a number of hours.
std::optional<double> parseUtcOffset(const std::string& s) {
    // A bare number is tried first as hours, so "-5" gives -18000; otherwise a sign and hh:mm, so
    // "-05:30" gives -19800.
    if (auto hours = parseNumber(s)) return *hours * 3600.0;
    if (s.empty()) return std::nullopt;
    const bool negative = s[0] == '-';
    const std::string rest = s[0] == '-' || s[0] == '+' ? s.substr(1) : s;
    auto v = parseTimeOfDay(rest, false);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

// Never returns, so callers need no path after it; the message quotes both the column and the
// cell.
[[noreturn]] void badCell(const std::string& file, int line, const std::string& column,
                          const std::string& cell, const char* expected) {
    throw HostError(file, line,
                    "column " + inQuotes(column) + ": " + expected + ", got " + inQuotes(cell));
}

// Blank cells take the last value; those before the first value take the
// first one, as a scenario channel reads before its first keyframe. A column
// with no value at all is dropped.
template <typename T, typename IsBlank>
void holdLastValue(std::vector<T>& v, IsBlank isBlank, int& held) {
    // If every entry is blank, or there are none, the vector is cleared so has() reports the field
    // absent. Example: [blank, 3, blank, 5] becomes [3, 3, 3, 5] and adds 2 to held.
    size_t first = 0;
    while (first < v.size() && isBlank(v[first])) ++first;
    if (first == v.size()) {
        v.clear();
        return;
    }
    held += static_cast<int>(first);
    for (size_t i = 0; i < first; ++i) v[i] = v[first];
    // Left to right, so a run of blanks copies one value forward.
    for (size_t i = first + 1; i < v.size(); ++i) {
        if (isBlank(v[i])) {
            v[i] = v[i - 1];
            ++held;
        }
    }
}

// A value that leaves both neighbours by more than the limit, the same way,
// while they agree with each other, is a one-second glitch.
void smoothSpikes(std::vector<double>& v, const std::vector<double>& time, double limit,
                  int& glitches) {
    // Works in place left to right, so a smoothed value is the left neighbour in the next test.
    // With limit 10, the values 100, 130, 102 jump by 30 and 28 the same way while the neighbours
    // differ by 2, so 130 becomes 101. The neighbours must also be within 2.5 s of each other.
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        const double up = v[i] - v[i - 1], down = v[i] - v[i + 1];
        if (std::fabs(up) > limit && std::fabs(down) > limit && (up > 0) == (down > 0) &&
            std::fabs(v[i + 1] - v[i - 1]) <= limit && time[i + 1] - time[i - 1] <= 2.5) {
            v[i] = (v[i - 1] + v[i + 1]) / 2.0;
            ++glitches;
        }
    }
}

// A position on the earth, and nothing a scenario number cannot carry.
bool plausible(LogField field, double v) {
    // Latitude and longitude must lie on the globe; every other field is only held to a magnitude
    // of 1e9.
    if (field == LogField::Latitude) return std::fabs(v) <= 90.0;
    if (field == LogField::Longitude) return std::fabs(v) <= 180.0;
    return std::fabs(v) <= 1e9;
}

}  // namespace

LogRows readLogRows(const FlightLogTable& table, const LogLayout& layout,
                    const std::string& fileName) {
    // Only the time column is required; a missing date or offset column stays at -1 and is never
    // read.
    const int timeCol = columnIndex(table, layout.timeColumn);
    if (timeCol < 0) {
        throw HostError(
            fileName, 0,
            std::string("no time column: the header has no ") + inQuotes(layout.timeColumn));
    }
    const int dateCol = columnIndex(table, layout.dateColumn);
    const int offsetCol = columnIndex(table, layout.utcOffsetColumn);

    struct Mapped {
        int column;
        const LogColumn* logColumn;
        LogUnit unit;
    };
    std::vector<Mapped> mapped;
    // Layout columns that the header lacks are skipped, so their field stays empty.
    for (const LogColumn& c : layout.columns) {
        const int i = columnIndex(table, c.name);
        if (i < 0) continue;
        LogUnit unit = c.unit;
        // A units row, when present, replaces the layout's unit only with a unit of the same
        // quantity, for example "km/h" for a knots column; otherwise the layout's unit stands.
        if (!table.units.empty()) {
            const LogUnit logged = unitFromText(table.units[i]);
            if (sameQuantity(logged, c.unit)) unit = logged;
        }
        mapped.push_back({i, &c, unit});
    }
    std::vector<std::pair<int, LogText>> textCols;
    for (const LogTextColumn& c : layout.texts) {
        const int i = columnIndex(table, c.name);
        if (i >= 0) textCols.emplace_back(i, c.text);
    }

    LogRows out;
    LogCleaning& k = out.cleaning;
    for (auto& m : mapped)
        out.values[static_cast<int>(m.logColumn->field)].reserve(table.rows.size());
    // Minus infinity, so the first timed row is always kept and can never count as rolled.
    double lastKept = -std::numeric_limits<double>::infinity();
    double dayOffset = 0.0, firstTime = 0.0, offset = 0.0;
    // date and offset hold the last non-blank cell of their column, so a row with a blank date or
    // offset carries the previous one; keptDate is the date of the last kept row.
    long long date = 0, keptDate = 0;
    for (const FlightLogTable::Row& row : table.rows) {
        ++k.rowsRead;
        const std::string& timeCell = row.cells[timeCol];
        if (timeCell.empty()) {
            ++k.untimed;
            continue;
        }
        auto tod = parseTimeOfDay(timeCell, true);
        if (!tod) badCell(fileName, row.line, table.header[timeCol], timeCell, "expected hh:mm:ss");
        if (dateCol >= 0 && !row.cells[dateCol].empty()) {
            auto d = parseDate(row.cells[dateCol]);
            if (!d)
                badCell(fileName, row.line, table.header[dateCol], row.cells[dateCol],
                        "expected yyyy-mm-dd");
            date = *d;
        }
        // A new date takes over from the days counted by rollovers.
        double days = date == keptDate ? dayOffset : 0.0;
        if (offsetCol >= 0 && !row.cells[offsetCol].empty()) {
            auto o = parseUtcOffset(row.cells[offsetCol]);
            if (!o)
                badCell(fileName, row.line, table.header[offsetCol], row.cells[offsetCol],
                        "expected +hh:mm");
            offset = *o;
        }
        double t = static_cast<double>(date) * kDay + *tod + days;
        // The time of day fell back by more than half a day on the same date:
        // the clock passed midnight.
        const bool rolled = date == keptDate && t < lastKept - kDay / 2;
        // On one date, a last kept 23:59:59 is 86399; a next 00:00:01 gives 1, more than 43200
        // below it, so a day is added and t becomes 86401. The added day stays in dayOffset for
        // later rows of that date.
        if (rolled) {
            days += kDay;
            t += kDay;
        }
        // Exact equality of the built time: of two rows in the same second, the first is kept.
        if (t == lastKept) {
            ++k.repeated;
            continue;
        }
        if (t < lastKept) {
            ++k.outOfOrder;
            continue;
        }
        // Cells are read only for kept rows: a dropped row cannot stop the import.
        for (const Mapped& m : mapped) {
            const std::string& cell = row.cells[m.column];
            // A blank cell stays NaN here and is filled after the loop.
            double v = kBlank;
            if (!cell.empty()) {
                auto n = parseNumber(cell);
                if (!n)
                    badCell(fileName, row.line, table.header[m.column], cell, "expected a number");
                // Converted before the range check, so the limits apply in working units.
                v = toWorkingUnit(*n, m.unit);
                if (!plausible(m.logColumn->field, v)) {
                    badCell(fileName, row.line, table.header[m.column], cell,
                            "expected a value in range");
                }
            }
            out.values[static_cast<int>(m.logColumn->field)].push_back(v);
        }
        for (auto& [col, text] : textCols)
            out.texts[static_cast<int>(text)].push_back(row.cells[col]);
        // Times are relative to the first kept row, so time[0] is always 0.
        if (out.time.empty()) firstTime = t;
        // Only kept rows update the state that the next row is compared against.
        lastKept = t;
        keptDate = date;
        dayOffset = days;
        if (rolled) ++k.rollovers;
        out.time.push_back(t - firstTime);
        // Subtracting the offset gives UTC; the double fmod folds a negative result into 0 to
        // below 86400, so 01:00 at +02:00 gives -3600 and then 82800.
        out.utcTime.push_back(std::fmod(std::fmod(*tod - offset, kDay) + kDay, kDay));
        out.line.push_back(row.line);
    }
    if (out.time.empty()) {
        throw HostError(fileName, 0, "no usable rows: every row lacks a time or the log has none");
    }
    // Runs over every field, including unmapped ones, which are empty and stay so.
    for (auto& v : out.values)
        holdLastValue(
            v, [](double x) { return std::isnan(x); }, k.heldBlanks);
    for (auto& v : out.texts)
        holdLastValue(
            v, [](const std::string& s) { return s.empty(); }, k.heldBlanks);
    // Runs after the hold, so blanks never count as spikes; a limit of 0 turns smoothing off.
    for (const Mapped& m : mapped) {
        auto& v = out.values[static_cast<int>(m.logColumn->field)];
        if (m.logColumn->spikeLimit > 0 && !v.empty())
            smoothSpikes(v, out.time, m.logColumn->spikeLimit, k.glitches);
    }
    return out;
}

}  // namespace simhost
