/*
 * Holds the table of value ranges and finds the first entry whose section and key patterns both
 * match a name, ignoring case. rangeText prints an entry's bounds in the form a person writes
 * them.
 */
#include "zentra/config/value_ranges.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace zentra {
namespace {

// Logical units are a thousandth of the display's width at the default size.
constexpr ValueRange kRanges[] = {
    {"*", "SizeX", 100, 100000, "logical width"},
    {"*", "SizeY", 100, 100000, "logical height"},
    {"PFD", "*Thickness", 0, 100, "pen width"},
    {"PFD", "*FontSize", 1, 400, "font size"},
    {"PFD", "FMAColumns", 0, 16, "count"},
    {"PFD", "FMALines", 1, 16, "count"},
    {"PFD", "SpeedVisibleRange", 1, 10000, "tape range"},
    {"PFD", "SpeedTapeStep", 1, 1000, "tick spacing"},
    {"PFD", "SpeedTapeScaleHeight", 1, 1000, "tick spacing"},
    {"PFD", "AltitudeVisibleRange", 1, 100000, "tape range"},
    {"PFD", "AltitudeTapeStep", 1, 10000, "tick spacing"},
    {"PFD", "AltitudeTapeLabelStep", 0, 100000, "tick spacing"},
    {"PFD", "AttitudePitchLadderStep", 0, 90, "tick spacing"},
    {"PFD", "HSIVisibleRange", 1, 720, "tape range"},
    {"PFD", "*RollingDigits", 0, 9, "count"},
    {"ND", "*Thickness", 0, 100, "pen width"},
    {"ND", "*FontSize", 1, 400, "font size"},
    {"ND", "Heading*Rings", 0, 64, "count"},
    {"ND", "HeadingArcVisibleRange", 0, 360, "tape range"},
    {"Debug", "NumberOfLines", 0, 64, "count"},
    {"Debug", "FontSize", 1, 400, "font size"},
};

bool sameName(const char* a, const char* b, size_t n) { return strncasecmp(a, b, n) == 0; }

// Case-blind match of a name against a pattern with at most one '*'.
bool matches(const char* pattern, const char* name) {
    // The text before the star must start the name and the text after it must end it.
    // "Heading*Rings" has head 7 and tail 5, so "HeadingRings" (12 characters) matches with
    // nothing between them. A lone "*" matches every name.
    const char* star = std::strchr(pattern, '*');
    if (star == nullptr) return strcasecmp(pattern, name) == 0;
    const size_t head = size_t(star - pattern);
    const size_t tail = std::strlen(star + 1);
    // The length check keeps the head and the tail from overlapping inside a name that is too
    // short.
    const size_t length = std::strlen(name);
    return length >= head + tail && sameName(pattern, name, head) &&
           sameName(star + 1, name + length - tail, tail);
}

std::string number(double v) {
    char text[32];
    // %g drops a trailing .0, so 100 prints as "100" and the pen width range reads "0..100".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::span<const ValueRange> valueRanges() { return kRanges; }

const ValueRange* findValueRange(const char* section, const char* key) {
    if (section == nullptr || key == nullptr) return nullptr;
    // Entries are tried in table order and the first match wins. The section "*" entries for SizeX
    // and SizeY therefore apply in every section.
    for (const ValueRange& range : kRanges) {
        if (matches(range.section, section) && matches(range.key, key)) return &range;
    }
    return nullptr;
}

std::string rangeText(const ValueRange& range) {
    return number(range.min) + ".." + number(range.max);
}

}  // namespace zentra
