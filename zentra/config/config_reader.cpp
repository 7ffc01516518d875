/*
 * Reads typed values from a profile-style configuration file and, when a ConfigReadLog is active
 * on the thread, records each read with what the reader made of the text. Each public reader
 * follows the same path: fetch copies the raw value, or the missing marker, into a fixed buffer; a
 * parser turns it into the result; and a ReadNote gathers the key, the raw text and any problem
 * before commit hands one ConfigRead to the active log. The numeric readers share readNumber,
 * which scans wide, clamps to a registered range and then narrows. Text, wide text and point
 * readers return thread_local storage, so a later call on the same thread overwrites it, and
 * readPoint's omitted components keep the previous point's values.
 */
#include "zentra/config/config_reader.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/profile_reader.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/named_values.h"
#include "zentra/config/value_ranges.h"
#include "zentra/draw/display_text.h"

namespace zentra {
namespace {

// The value text of a key; false when the key is missing.
bool fetch(const char* file, const char* section, const char* key, char (&buf)[kValueBufferSize]) {
    // The missing marker is passed as the fallback, so a missing key leaves it in buf. A key whose
    // value is exactly that text cannot be told apart and also counts as missing.
    platform::win32::getPrivateProfileString(section, key, kMissingValue, buf, kValueBufferSize,
                                             file);
    return std::strcmp(buf, kMissingValue) != 0;
}

// Decides whether anything other than spaces and tabs follows a scanned number; a terminator right
// after the number means no trailing text.
bool onlyBlanks(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    return *text == '\0';
}

// Like "%d": blanks skipped, the number ends where its characters end.
bool scanWideInt(std::string_view part, long long& out, bool* trailing = nullptr) {
    // Copied so that the scan and the trailing check see only this part. On the uncopied view of
    // "10-20", the check would find "-20" after 10 and report trailing text.
    const std::string text(part);
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // If no characters were consumed there is no number, and out is left untouched. strtoll itself
    // skips leading whitespace and accepts a sign.
    if (end == text.c_str()) return false;
    out = v;
    // trailing is set only on success: "12 " gives false, and "12px" gives true.
    if (trailing != nullptr) *trailing = !onlyBlanks(end);
    return true;
}

// Values beyond int wrap as the C library stores them.
int wrappedInt(long long v) { return static_cast<int>(static_cast<unsigned long long>(v)); }

// Wraps through wrappedInt, so 4294967297 reads 1.
bool scanInt(std::string_view part, int& out, bool* trailing = nullptr) {
    long long v = 0;
    if (!scanWideInt(part, v, trailing)) return false;
    out = wrappedInt(v);
    return true;
}

// Like "%lf" / "%f", but only finite numbers count: "nan", "inf" or an
// overflowing exponent read as no number, so nothing downstream divides or
// converts a non-finite value.
template <typename Real>
bool scanReal(std::string_view part, Real& out, bool* trailing = nullptr) {
    // Copied for the same reason as in scanWideInt: the part's end must terminate the string.
    const std::string text(part);
    char* end = nullptr;
    Real v;
    // The float path is chosen by size, so readFloat rounds as a float scan would; "0.1" gives the
    // float nearest 0.1, not the double.
    if constexpr (sizeof(Real) == sizeof(float)) {
        v = std::strtof(text.c_str(), &end);
    } else {
        v = std::strtod(text.c_str(), &end);
    }
    // strtod and strtof parse "nan" and "inf", and return infinity on overflow; isfinite turns all
    // of these into a failure. On failure out keeps its old value.
    if (end == text.c_str() || !std::isfinite(v)) return false;
    out = v;
    if (trailing != nullptr) *trailing = !onlyBlanks(end);
    return true;
}

// Splits at sep; runs of separators count as one and empty parts are dropped.
std::vector<std::string_view> splitParts(const char* text, char sep) {
    std::vector<std::string_view> parts;
    if (text == nullptr) return parts;
    const std::string_view all(text);
    size_t pos = 0;
    while (pos < all.size()) {
        const size_t next = all.find(sep, pos);
        const size_t end = next == std::string_view::npos ? all.size() : next;
        // Leading, doubled and trailing separators produce empty parts, and these are skipped:
        // ",,3,4," gives "3" and "4". The views point into text, so they live only as long as the
        // caller's buffer.
        if (end > pos) parts.push_back(all.substr(pos, end - pos));
        // After the last part pos may step one past the end, and that ends the loop.
        pos = end + 1;
    }
    return parts;
}

// Why a value is not numbers separated by single seps: an empty part, or a
// part with no number or with text after it. Empty when the parts are fine.
std::string partsProblem(const char* text, char sep, const char* what) {
    const std::string_view all(text != nullptr ? text : "");
    size_t pos = 0;
    // Unlike splitParts, this walks every part, empty ones included, numbering them from 1 for the
    // message. The first faulty part decides the result.
    for (int index = 1;; ++index) {
        const size_t next = all.find(sep, pos);
        const std::string_view part =
            all.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        const std::string quoted = "\"" + std::string(part) + "\"";
        double v = 0;
        bool trailing = false;
        // With '-' as the separator, "10--20" reports part 2 as empty, and a leading minus in
        // "-5-10" reports part 1 as empty.
        if (onlyBlanks(std::string(part).c_str())) {
            return std::string(what) + " part " + std::to_string(index) + " is empty: one '" + sep +
                   "' between numbers";
        }
        // Every part is judged as a double, so integer and real lists get the same message.
        if (!scanReal(part, v, &trailing)) {
            return std::string(what) + " part " + std::to_string(index) + " " + quoted +
                   " is not a number";
        }
        if (trailing) {
            return std::string(what) + " part " + std::to_string(index) + " " + quoted +
                   " has text after its number; numbers are separated by '" + sep + "'";
        }
        // The last part was reached without a fault, and the empty string means the value is fine.
        if (next == std::string_view::npos) return std::string();
        pos = next + 1;
    }
}

// A box's or point's value: the parts' problem, else a count other than
// `wanted` numbers.
std::string shapeProblem(const char* text, const char* what, const char* form, size_t wanted,
                         const char* missing) {
    std::string problem = partsProblem(text, ',', what);
    // The form is appended to a parts problem, e.g. "point part 2 "a" is not a number (x,y)".
    if (!problem.empty()) return problem + " (" + form + ")";
    // This counts only non-empty parts. Too many parts is not reported here, because the callers
    // check that first.
    const size_t given = splitParts(text, ',').size();
    if (given >= wanted) return std::string();
    // A point given as "5" reads: "a point is 2 numbers x,y; 1 given, y keeps the previous point's
    // value".
    return std::string("a ") + what + " is " + std::to_string(wanted) + " numbers " + form + "; " +
           std::to_string(given) + " given, " + missing;
}

// Records one read when a log is active on this thread.
struct ReadNote {
    // Holds the caller's pointers, not copies. Each reader calls commit before it returns, while
    // the strings and buffer are still alive.
    ReadNote(ReaderKind kind, const char* file, const char* section, const char* key, bool found,
             const char* value)
        : kind(kind), file(file), section(section), key(key), found(found), value(value) {}

    ReaderKind kind;
    const char* file;
    const char* section;
    const char* key;
    bool found;
    const char* value;
    bool defaulted = false;
    std::string problem;
    std::string accepted;
    int acceptedCount = 0;

    // Lets readers skip building problem and accepted strings that no log would keep.
    static bool wanted() { return ConfigReadLog::active() != nullptr; }

    // Without an active log commit does nothing, so an unlogged read costs only the lookup.
    void commit() const {
        ConfigReadLog* log = ConfigReadLog::active();
        if (log == nullptr) return;
        ConfigRead read;
        read.file = file != nullptr ? file : "";
        read.section = section != nullptr ? section : "";
        read.key = key != nullptr ? key : "";
        read.kind = kind;
        read.found = found;
        // The value is stored only for a found key, because buf otherwise holds the missing
        // marker.
        read.value = found && value != nullptr ? value : "";
        read.accepted = accepted;
        read.acceptedCount = acceptedCount;
        read.defaulted = defaulted;
        read.problem = problem;
        log->add(std::move(read));
    }
};

std::string numberText(long long v) { return std::to_string(v); }
// Selected when Wide is double; "%g" prints 1000000 as "1e+06" and 0.5 as "0.5".
std::string numberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A number of a key with a sane range is held to it, before it is narrowed.
template <typename Wide>
Wide clampToRange(Wide v, const char* section, const char* key, ReadNote& note) {
    // The range is looked up by section and key; a key with no entry keeps its value.
    const ValueRange* range = findValueRange(section, key);
    // The comparison is done in double, so long long and double values share one test.
    if (range == nullptr || (double(v) >= range->min && double(v) <= range->max)) return v;
    // For example, with a range of 0..100 a value of 250 returns 100 and adds "outside the sane
    // range ..., reads 100".
    const Wide clamped = double(v) < range->min ? Wide(range->min) : Wide(range->max);
    // Appended after any scan problem with "; ", so both messages survive, e.g. "text after the
    // number is ignored; outside the sane range ...".
    if (!note.problem.empty()) note.problem += "; ";
    note.problem +=
        "outside the sane range " + rangeText(*range) + ", reads " + numberText(clamped);
    return clamped;
}

// Scanned as Wide (long long for integers), clamped, then narrowed to Number.
template <typename Number, typename Wide, typename Scan, typename Narrow>
Number readNumber(ReaderKind kind, const char* file, const char* section, const char* key,
                  Number defaultValue, Scan scan, Narrow narrow) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    Number result = defaultValue;
    ReadNote note(kind, file, section, key, found, buf);
    if (found) {
        // Because wide starts at 0, a failed scan still feeds 0 through clamp and narrow. A range
        // whose minimum is above 0 then lifts it, so "abc" can read the range minimum instead of
        // 0.
        Wide wide = 0;  // a value without a number reads 0
        bool trailing = false;
        if (!scan(buf, wide, &trailing)) {
            note.problem = "not a number, reads 0";
        } else if (trailing) {
            note.problem = "text after the number is ignored";
        }
        // Clamping happens before narrowing, so the range sees the full value. readInt on
        // "5000000000" with a range of 0..1000 reads 1000, not the wrapped int.
        result = narrow(clampToRange(wide, section, key, note));
    }
    // Runs for missing keys as well, so the log lists every key that was asked for.
    note.commit();
    return result;
}

// Joins the names with ", "; a count of 0 gives an empty string.
std::string joined(const char* const* names, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        out += names[i];
    }
    return out;
}

// parseColor with the reason a text was not read as written.
uint32_t parseColorText(const char* text, int* transparent, std::string* problem) {
    // A null text is parsed as empty.
    if (text == nullptr) text = "";
    // Names are tried first and in any case, so a colour name is never read as numbers.
    for (const ColorName& colour : kColorNames) {
        if (strcasecmp(text, colour.name) == 0) return colour.value;
    }
    // TRANSPARENT returns black, sets the flag and leaves problem empty.
    if (strcasecmp(text, kTransparentWord) == 0) {
        if (transparent != nullptr) *transparent = 1;
        return 0;
    }
    const std::vector<std::string_view> parts = splitParts(text, ',');
    int rgb[3] = {0, 0, 0};
    int scanned = 0;
    // At most three parts are scanned. A part that fails to scan keeps 0, and only the first
    // failure message is kept.
    for (size_t i = 0; i < parts.size() && i < 3; ++i) {
        if (scanInt(parts[i], rgb[i])) {
            ++scanned;
        } else if (problem != nullptr && problem->empty()) {
            *problem = "colour component " + std::to_string(i + 1) + " is not a number, reads 0";
        }
    }
    // The later branches overwrite a component message, so the precedence is: empty, then no
    // number at all, then more than three parts, then out of range.
    if (problem != nullptr) {
        if (parts.empty()) {
            *problem = "empty colour reads black";
        } else if (scanned == 0) {
            *problem = "unknown colour word, reads black";
        } else if (parts.size() > 3) {
            *problem = "more than three colour components; the rest is ignored";
        } else if (problem->empty()) {
            // The 8-bit check runs only when nothing else is wrong.
            for (int c : rgb) {
                if (c < 0 || c > 255) *problem = "colour component outside 0..255 is cut to 8 bits";
            }
        }
    }
    // Red goes in the low byte: "255,128,0" gives 0x000080FF, and "300,0,0" keeps 300 & 0xFF = 44,
    // giving 0x0000002C.
    return (static_cast<uint32_t>(rgb[2] & 0xFF) << 16) |
           (static_cast<uint32_t>(rgb[1] & 0xFF) << 8) | static_cast<uint32_t>(rgb[0] & 0xFF);
}

// thread_local, so threads never share these buffers; within a thread, each call of the owning
// reader overwrites the previous result.
thread_local char textBuffer[kValueBufferSize];
thread_local std::wstring wideBuffer;
// Carries components from one readPoint call to the next on this thread.
thread_local ConfigPoint lastPoint;

}  // namespace

int readInt(const char* file, const char* section, const char* key, int defaultValue) {
    return readNumber<int, long long>(
        ReaderKind::Int, file, section, key, defaultValue,
        [](const char* t, long long& v, bool* tr) { return scanWideInt(t, v, tr); }, wrappedInt);
}

float readFloat(const char* file, const char* section, const char* key, float defaultValue) {
    // Scanned as float, as the C library reads "%f"; clamped in double.
    return readNumber<float, double>(
        ReaderKind::Float, file, section, key, defaultValue,
        [](const char* t, double& v, bool* tr) {
            // Scanned as a float, then widened, so the clamp compares the float-rounded value.
            float f = 0;
            if (!scanReal(t, f, tr)) return false;
            v = f;
            return true;
        },
        [](double v) { return float(v); });
}

double readDouble(const char* file, const char* section, const char* key, double defaultValue) {
    return readNumber<double, double>(
        ReaderKind::Double, file, section, key, defaultValue,
        [](const char* t, double& v, bool* tr) { return scanReal(t, v, tr); },
        [](double v) { return v; });
}

int readBool(const char* file, const char* section, const char* key, int defaultValue) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Bool, file, section, key, found, buf);
    int result = defaultValue;
    if (found) {
        bool known = false;
        // Both word lists are scanned in full, and the false words are checked last, so a word in
        // both lists would read 0.
        for (const char* word : kTrueWords) {
            if (strcasecmp(buf, word) == 0) result = 1, known = true;
        }
        for (const char* word : kFalseWords) {
            if (strcasecmp(buf, word) == 0) result = 0, known = true;
        }
        if (!known) {
            // defaulted marks a value that was present but replaced by the default.
            note.defaulted = true;
            note.problem =
                "not a boolean word (YES, TRUE, 1, ON, NO, FALSE, 0, OFF), the default " +
                std::to_string(defaultValue) + " is used";
        }
    }
    note.commit();
    return result;
}

char readChar(const char* file, const char* section, const char* key, char defaultValue) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote(ReaderKind::Char, file, section, key, found, buf).commit();
    // An empty value still counts as found, so buf[0] is the terminator and 0 is returned, not the
    // default.
    return found ? buf[0] : defaultValue;
}

const char* readText(const char* file, const char* section, const char* key,
                     const char* defaultText) {
    // Writes straight into the thread buffer that is returned.
    const bool found = fetch(file, section, key, textBuffer);
    // Logged before the underscores are replaced, so the log shows the text as written.
    ReadNote(ReaderKind::Text, file, section, key, found, textBuffer).commit();
    // The default pointer is returned as is, without being copied.
    if (!found) return defaultText;
    for (char* c = textBuffer; *c != '\0'; ++c) {
        if (*c == '_') *c = ' ';
    }
    return textBuffer;
}

const wchar_t* readWideText(const char* file, const char* section, const char* key,
                            const wchar_t* defaultText) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote(ReaderKind::WideText, file, section, key, found, buf).commit();
    if (!found) return defaultText;
    // Reassigning wideBuffer invalidates the pointer returned by this reader's previous call on
    // the thread.
    wideBuffer = toDisplayText(buf);
    return wideBuffer.c_str();
}

uint32_t parseColor(const char* text, int* transparent) {
    return parseColorText(text, transparent, nullptr);
}

uint32_t readColor(const char* file, const char* section, const char* key, const char* defaultText,
                   int* transparent) {
    // Cleared before parsing so that an earlier 1 cannot survive; only TRANSPARENT sets it again.
    if (transparent != nullptr) *transparent = 0;
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Color, file, section, key, found, buf);
    // Problems are gathered only for a found key under an active log, so a faulty defaultText is
    // never reported.
    const uint32_t colour = parseColorText(found ? buf : defaultText, transparent,
                                           found && ReadNote::wanted() ? &note.problem : nullptr);
    note.commit();
    return colour;
}

uint32_t readColorValue(const char* file, const char* section, const char* key,
                        uint32_t defaultColor) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::ColorValue, file, section, key, found, buf);
    uint32_t colour = defaultColor;
    if (found) {
        // Parsed without a transparent flag, so TRANSPARENT yields 0 (black); its message then
        // replaces whatever parseColorText set.
        colour = parseColorText(buf, nullptr, ReadNote::wanted() ? &note.problem : nullptr);
        if (strcasecmp(buf, kTransparentWord) == 0) {
            note.problem = "TRANSPARENT is not accepted here, reads black";
        }
    }
    note.commit();
    return colour;
}

int readAlignment(const char* file, const char* section, const char* key, int defaultAlignment) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Alignment, file, section, key, found, buf);
    int result = defaultAlignment;
    if (found) {
        bool known = false;
        for (const AlignmentName& a : kAlignmentNames) {
            // The first matching name wins because of the break.
            if (strcasecmp(buf, a.name) == 0) {
                result = a.value;
                known = true;
                break;
            }
        }
        if (!known) {
            note.defaulted = true;
            note.problem = "unknown alignment, the default is used";
        }
    }
    note.commit();
    return result;
}

int readNamed(const char* file, const char* section, const char* key, int count,
              const char* const* names, int defaultIndex) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Named, file, section, key, found, buf);
    // A null table or a negative count becomes an empty list, so every found value misses and the
    // default is kept.
    if (names == nullptr || count < 0) count = 0;
    int result = defaultIndex;
    if (found) {
        int index = -1;
        // The search stops at the first match, so duplicate names give the lower index.
        for (int i = 0; i < count && index < 0; ++i) {
            if (strcasecmp(buf, names[i]) == 0) index = i;
        }
        if (index >= 0) {
            result = index;
        } else if (ReadNote::wanted()) {
            note.defaulted = true;
            bool beyond = false;
            // Names from count up to nameTableLength(names) are searched, to tell a name that is
            // not accepted for this key from an unknown one.
            const int length = nameTableLength(names);
            for (int i = count; i < length; ++i) {
                if (strcasecmp(buf, names[i]) == 0) beyond = true;
            }
            note.problem = std::string(beyond ? "name not accepted for this key" : "unknown name") +
                           " (accepted: " + joined(names, count) + "), the default is used";
        }
    }
    // The accepted names are recorded for found and missing keys alike.
    if (ReadNote::wanted()) {
        note.accepted = joined(names, count);
        note.acceptedCount = count;
    }
    note.commit();
    return result;
}

int readNumberList(const char* file, const char* section, const char* key, double* values,
                   int capacity) {
    // A null array or a negative capacity becomes 0, so nothing is written.
    if (values == nullptr || capacity < 0) capacity = 0;
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::NumberList, file, section, key, found, buf);
    int stored = 0;
    if (!found) {
        // A missing key zeroes the caller's whole array and returns 0.
        for (int i = 0; i < capacity; ++i) values[i] = 0;
    } else {
        // Empty parts are dropped, so "-5-10" stores 5 and 10; partsProblem below then reports
        // part 1 as empty.
        const std::vector<std::string_view> parts = splitParts(buf, '-');
        // Never past the caller's array: further numbers are dropped.
        for (const std::string_view part : parts) {
            double v = 0;
            // A failed part stores 0, because v starts at 0, and only the first failure message is
            // kept.
            if (!scanReal(part, v) && note.problem.empty()) {
                note.problem = "list part '" + std::string(part) + "' is not a number, reads 0";
            }
            if (stored < capacity) values[stored++] = v;
        }
        if (static_cast<int>(parts.size()) > capacity) {
            // Replaces any earlier message.
            note.problem = "only the first " + std::to_string(capacity) + " numbers are kept";
        }
        if (note.problem.empty() && ReadNote::wanted()) {
            note.problem = partsProblem(buf, '-', "list");
        }
    }
    note.commit();
    // The count stored, never above capacity.
    return stored;
}

ConfigPoint readPoint(const char* file, const char* section, const char* key,
                      const char* defaultText) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Point, file, section, key, found, buf);
    // When the key is missing, defaultText is parsed the same way.
    const std::vector<std::string_view> parts = splitParts(found ? buf : defaultText, ',');
    if (parts.empty()) {
        // An empty value resets the persistent point to the default ConfigPoint.
        lastPoint = ConfigPoint{};
        if (found) note.problem = "empty point reads 0,0";
    } else {
        // scanReal writes only on success, so a failing x keeps the previous x. A single part
        // leaves y alone: previous (3,4) with "7" gives (7,4).
        const bool xOk = scanReal(parts[0], lastPoint.x);
        const bool yOk = parts.size() < 2 || scanReal(parts[1], lastPoint.y);
        // Problems are recorded only for a found value, not for the default text.
        if (found && (!xOk || !yOk)) {
            note.problem = "point component is not a number, the previous point's value is kept";
        } else if (found && parts.size() > 2) {
            note.problem = "more than two point components; the rest is ignored";
        } else if (found && ReadNote::wanted()) {
            note.problem =
                shapeProblem(buf, "point", "x,y", 2, "y keeps the previous point's value");
        }
    }
    note.commit();
    return lastPoint;
}

ConfigBox readBox(const char* file, const char* section, const char* key, const char* defaultText) {
    char buf[kValueBufferSize];
    const bool found = fetch(file, section, key, buf);
    ReadNote note(ReaderKind::Box, file, section, key, found, buf);
    const std::vector<std::string_view> parts = splitParts(found ? buf : defaultText, ',');
    float edges[4] = {0, 0, 0, 0};  // left, top, right, bottom
    // At most four parts are scanned; a failed part stays 0.
    for (size_t i = 0; i < parts.size() && i < 4; ++i) {
        float v = 0;
        if (scanReal(parts[i], v)) {
            edges[i] = v;
        } else if (found && note.problem.empty()) {
            note.problem = "box component " + std::to_string(i + 1) + " is not a number, reads 0";
        }
    }
    if (found && parts.empty()) note.problem = "empty box reads 0,0,0,0";
    // Later checks replace an earlier component message.
    if (found && parts.size() > 4)
        note.problem = "more than four box components; the rest is ignored";
    if (found && note.problem.empty() && ReadNote::wanted()) {
        note.problem =
            shapeProblem(buf, "box", "left,top,right,bottom", 4, "the missing ones read 0");
    }
    note.commit();
    // "10,20,110,70" gives x 10, y 20, width 100 and height 50; a right edge less than the left
    // gives a negative width.
    return ConfigBox{edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
}

}  // namespace zentra
