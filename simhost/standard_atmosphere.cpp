#include "simhost/standard_atmosphere.h"

#include <algorithm>
#include <cmath>

namespace simhost {
namespace {

constexpr double kSeaLevelKelvin = 288.15;
constexpr double kLapseKelvinPerFoot = 0.0019812;
constexpr double kTropopauseFt = 36089.24;
constexpr double kTropopauseKelvin = 216.65;
constexpr double kTropopausePressureRatio = 0.2233609;
constexpr double kStratosphereScaleFt = 20805.8;
constexpr double kKelvin = 273.15;
constexpr double kSoundKnotsPerRootKelvin = 38.967854;
constexpr double kSeaLevelSound = 661.4786;  // knots
// Above Mach 1 a normal shock stands in front of the pitot tube.
constexpr double kSonicImpactRatio = 0.8929295;  // (1.2^3.5 - 1): impact pressure at Mach 1

double clampAltitude(double ft) {
    if (std::isnan(ft)) return 0.0;
    return std::clamp(ft, -5000.0, 65617.0);
}

double kelvinAt(double ft) {
    return ft < kTropopauseFt ? kSeaLevelKelvin - kLapseKelvinPerFoot * ft : kTropopauseKelvin;
}

// Impact pressure over static pressure for a Mach number.
double impactRatio(double mach) {
    if (mach <= 1.0) return std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0;
    const double m2 = mach * mach;
    return 166.9215801 * m2 * std::pow(m2 / (7.0 * m2 - 1.0), 2.5) - 1.0;
}

// The Mach number for an impact pressure over static pressure.
double machFromImpact(double ratio) {
    if (ratio <= kSonicImpactRatio)
        return std::sqrt(5.0 * (std::pow(ratio + 1.0, 2.0 / 7.0) - 1.0));
    // The shock relation has no closed inverse; this iteration settles in a
    // few dozen steps for any speed an aircraft flies.
    double m = 1.0;
    for (int i = 0; i < 60; ++i) {
        m = 0.88128485 * std::sqrt((ratio + 1.0) * std::pow(1.0 - 1.0 / (7.0 * m * m), 2.5));
    }
    return m;
}

}  // namespace

double standardTemperature(double altitudeFt) {
    return kelvinAt(clampAltitude(altitudeFt)) - kKelvin;
}

double pressureRatio(double altitudeFt) {
    const double ft = clampAltitude(altitudeFt);
    if (ft < kTropopauseFt) return std::pow(kelvinAt(ft) / kSeaLevelKelvin, 5.25588);
    return kTropopausePressureRatio * std::exp(-(ft - kTropopauseFt) / kStratosphereScaleFt);
}

double speedOfSound(double temperatureC) {
    return kSoundKnotsPerRootKelvin * std::sqrt(std::max(temperatureC + kKelvin, 0.0));
}

double machFromCalibrated(double calibratedKt, double altitudeFt) {
    if (!(calibratedKt > 0.0)) return 0.0;
    // Calibrated airspeed is the speed that gives the same impact pressure at sea level.
    const double impactOverSeaLevel = impactRatio(calibratedKt / kSeaLevelSound);
    return machFromImpact(impactOverSeaLevel / pressureRatio(altitudeFt));
}

}  // namespace simhost
