#include "zentra/nd/nd_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "zentra/draw/display_text.h"
#include "zentra/draw/text_format.h"

namespace zentra {

namespace {

constexpr double kMetresPerNm = 1851.8518518518517;
// Beyond this a flying time means no arrival (and stays inside int).
constexpr double kLongestFlight = 1e9;

}  // namespace

std::wstring windText(int direction, const std::string& dirSuffix, int speed,
                      const std::string& speedSuffix) {
    char text[64];
    std::snprintf(text, sizeof text, "%03d%s/%d%s", direction, dirSuffix.c_str(), speed,
                  speedSuffix.c_str());
    return toDisplayText(text);
}

std::wstring etaText(double groundSpeedMps, double distanceNm, int zuluHour, int zuluMinute) {
    double t = 0;
    if (groundSpeedMps > 1.0) t = std::trunc(distanceNm * kMetresPerNm / groundSpeedMps);
    // Not a number, or a distance behind the aircraft, gives no arrival.
    if (!(t > 0) || t > kLongestFlight) return L"--:--";
    long long seconds = (zuluHour * 60LL + zuluMinute) * 60 + (long long)t;
    // formatDuration takes hours of the day itself; only keep within int.
    seconds = std::clamp(seconds, 0LL, 2000000000LL);
    return toDisplayText(formatDuration(int(seconds)).c_str());
}

std::wstring adfFrequencyPlaceholder(const char* frequency) {
    char text[7] = {};
    if (frequency != nullptr) std::strncpy(text, frequency, 6);
    return toDisplayText(text[0] == '0' ? text + 1 : text);
}

}  // namespace zentra
