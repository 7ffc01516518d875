#pragma once
// The sane range of every number whose size sets what a paint costs: pen
// widths, font sizes, counts, tick spacings and the logical size. Beyond its
// range a value only costs more and shows nothing more (a pen wider than the
// surface, a thousand FMA columns), so the number readers clamp to it and
// note the clamp for `store check`. docs/configuration-store.md lists them.
#include <span>
#include <string>

namespace zentra {

struct ValueRange {
    const char* section;  // "*": every section
    const char* key;      // one '*' stands for any run of characters
    double min;
    double max;
    const char* what;  // what the value sets, for the documentation
};

// The table; the first entry that matches a key is its range.
std::span<const ValueRange> valueRanges();

// The range of a key of a section (names without regard to case), or null.
const ValueRange* findValueRange(const char* section, const char* key);

// "min..max" as a person writes the numbers.
std::string rangeText(const ValueRange& range);

}  // namespace zentra
