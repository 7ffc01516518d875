#pragma once
// Radio frequencies as the DED shows them and as the keypad sends them.
#include <cstdint>
#include <string>

namespace orvane {

// The frequency in MHz of a typed number: 121, 1215, 12150 and 121500 all
// read as 121.5.
double typedFrequency(long typed);

// The 16-bit BCD parameter of a frequency's four digits after the leading 1
// (0x2150 for 121.5); a third decimal is dropped.
uint32_t frequencyBcd(double megahertz);

// Texts of the host's BCD frequency words: COM with its 25 kHz step
// (0x1872 -> "118.725"), NAV with a trailing 0 (0x1050 -> "110.500").
std::string comFrequencyText(int32_t bcd);
std::string navFrequencyText(int32_t bcd);

}  // namespace orvane
