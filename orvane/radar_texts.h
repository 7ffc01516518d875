#pragma once
// The A-A page's radar target texts, each with its form for a target the
// radar does not publish.
#include <optional>
#include <string>

namespace orvane {

// "%.1f" nautical miles, or "--.-".
std::string targetDistanceText(std::optional<double> distance);

// The target's speed as the pilot compares it with his own: above 20 kt of
// own ground speed the radar's closure-based value is moved to indicated
// airspeed terms. "---" when missing.
std::string targetSpeedText(std::optional<double> speed, double groundSpeedKnots,
                            double indicatedAirspeed);

// The target's altitude in hundreds and tens of feet with a trailing 0, from
// the own true altitude plus the radar's value less the indicated altitude.
// "-----" when missing.
std::string targetAltitudeText(std::optional<double> altitude, double ownAltitudeFeet,
                               double indicatedAltitude);

}  // namespace orvane
