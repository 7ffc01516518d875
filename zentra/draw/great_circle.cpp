/*
 * Computes the great-circle distance and initial bearing between two points given in degrees, and
 * converts that bearing to true degrees. greatCircle returns the bearing with its sign turned, and
 * trueBearingDegrees undoes the turn, so the two are used together.
 */
#include "zentra/draw/great_circle.h"

#include <algorithm>
#include <cmath>

namespace zentra {
namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kNmPerRadian = 3437.746770784939;
constexpr float kTwoPi = 6.2831855f;
constexpr double kDegPerRad = 57.29577951308232;

}  // namespace

float greatCircle(double lat1, double lon1, double lat2, double lon2, float* distance,
                  float* bearing) {
    float d = 0.0f;
    float b = 0.0f;
    if (lat1 != lat2 || lon1 != lon2) {
        const double la1 = lat1 * kRadPerDeg, la2 = lat2 * kRadPerDeg;
        const double lo1 = lon1 * kRadPerDeg, lo2 = lon2 * kRadPerDeg;
        // dl is lo1 − lo2, the reverse of the usual order, and this turns the bearing's sign.
        // Example: from (0, 0) to (0, 1), atan2 gives −π/2, which trueBearingDegrees makes 90
        // (east).
        const double dl = lo1 - lo2;
        b = float(std::fmod(std::atan2(std::sin(dl) * std::cos(la2),
                                       std::cos(la1) * std::sin(la2) -
                                           std::cos(dl) * std::sin(la1) * std::cos(la2)),
                            double(kTwoPi)));
        // Rounding can push the cosine of very close points past 1, where
        // acos has no value.
        const double c =
            std::cos(lo2 - lo1) * std::cos(la1) * std::cos(la2) + std::sin(la1) * std::sin(la2);
        // For that pair c = cos 1°, so d = 0.01745 × 3437.75 ≈ 60 nm.
        d = float(std::acos(std::clamp(c, -1.0, 1.0)) * kNmPerRadian);
    }
    if (distance) *distance = d;
    if (bearing) *bearing = b;
    return b;
}

double trueBearingDegrees(float greatCircleBearing) {
    return std::fmod(double(kTwoPi) - greatCircleBearing, double(kTwoPi)) * kDegPerRad;
}

}  // namespace zentra
