/*
 * Formats the radar target's distance, speed and altitude through snprintf, each falling back to a
 * dashed text when the value is missing.
 */
#include "orvane/radar_texts.h"

#include <cstdio>

namespace orvane {
namespace {

std::string format(const char* pattern, double v) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, v);
    return text;
}

}  // namespace

std::string targetDistanceText(std::optional<double> distance) {
    return distance ? format("%.1f", *distance) : "--.-";
}

std::string targetSpeedText(std::optional<double> speed, double groundSpeedKnots,
                            double indicatedAirspeed) {
    if (!speed) return "---";
    // A radar speed of 300 with 400 kt ground speed and 350 indicated shows 250; at 20 kt or less
    // the radar value stands.
    const double shown =
        groundSpeedKnots > 20.0 ? *speed + indicatedAirspeed - groundSpeedKnots : *speed;
    return format("%.0f", shown);
}

std::string targetAltitudeText(std::optional<double> altitude, double ownAltitudeFeet,
                               double indicatedAltitude) {
    if (!altitude) return "-----";
    // Own 10000, radar 504, indicated 9800 gives 70.4, printed "70" then "0": "700".
    return format("%.0f0", (ownAltitudeFeet + *altitude - indicatedAltitude) * 0.1);
}

}  // namespace orvane
