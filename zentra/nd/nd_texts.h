#pragma once
// The ND's texts that need no canvas: wind, ETA and the radio placeholders.
#include <string>

namespace zentra {

// "%03d%s/%d%s": direction in whole degrees, its suffix, speed, its suffix.
std::wstring windText(int direction, const std::string& dirSuffix, int speed,
                      const std::string& speedSuffix);

// Time of arrival at the next waypoint: the flying time at the ground speed
// (metres per second) added to the Zulu time of day, by formatDuration;
// "--:--" when the ground speed is 1 m/s or less or the time comes to 0.
std::wstring etaText(double groundSpeedMps, double distanceNm, int zuluHour, int zuluMinute);

// The ADF frequency shown for a station without signal: its first six
// characters, without a leading "0".
std::wstring adfFrequencyPlaceholder(const char* frequency);

}  // namespace zentra
