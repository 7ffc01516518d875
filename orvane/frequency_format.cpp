/*
 * Converts between typed keypad numbers, MHz values and the host's four-digit BCD frequency words,
 * and formats those words as DED text. The leading 1 of every frequency is implied and never
 * stored.
 */
#include "orvane/frequency_format.h"

#include <cstdio>

namespace orvane {
namespace {

// Nibble i, counted from the low end: digit(0x1872, 3) is 1.
int digit(int32_t bcd, int i) { return (bcd >> (4 * i)) & 15; }

}  // namespace

double typedFrequency(long typed) {
    if (typed < 1000) return static_cast<double>(typed);
    if (typed < 10000) return typed * 0.1;
    if (typed < 100000) return typed * 0.01;
    return typed * 0.001;
}

uint32_t frequencyBcd(double megahertz) {
    char text[32];
    // Zero padding keeps two integer digits, so 108.0 gives "08.000", and characters 0, 1, 3 and 4
    // make 0x0800.
    std::snprintf(text, sizeof text, "%06.3f", megahertz - 100.0);
    uint32_t out = 0;
    for (int at : {0, 1, 3, 4}) out = out << 4 | static_cast<uint32_t>((text[at] - '0') & 15);
    return out;
}

std::string comFrequencyText(int32_t bcd) {
    char text[32];
    const int d0 = digit(bcd, 0);
    std::snprintf(text, sizeof text, "1%d%d.%d%d%c", digit(bcd, 3), digit(bcd, 2), digit(bcd, 1),
                  d0, d0 == 2 || d0 == 7 ? '5' : '0');
    return text;
}

std::string navFrequencyText(int32_t bcd) {
    char text[32];
    std::snprintf(text, sizeof text, "1%d%d.%d%d0", digit(bcd, 3), digit(bcd, 2), digit(bcd, 1),
                  digit(bcd, 0));
    return text;
}

}  // namespace orvane
