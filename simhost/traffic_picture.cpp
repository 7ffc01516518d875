/*
 * Computes where each scenario aircraft is at a time, from its blended distance, bearing, altitude
 * difference and vertical speed, with position and altitudes taken relative to the own aircraft,
 * which is listed first.
 */
#include "simhost/traffic_picture.h"

#include <algorithm>
#include <cmath>

#include "simhost/interpolation.h"

namespace simhost {
namespace {

// Nautical miles per radian of the earth's great circle.
constexpr double kEarthRadiusNm = 3437.746770784939;
constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace

// Great-circle destination on a sphere of 60 nm per degree of arc. For example, from 0°, 0° on
// bearing 90 for 60 nm, delta is one degree and the result is 0°, 1°.
void destinationPoint(double latitude, double longitude, double bearing, double distanceNm,
                      double& outLatitude, double& outLongitude) {
    const double lat1 = latitude * kRadPerDeg;
    const double lon1 = longitude * kRadPerDeg;
    const double brg = bearing * kRadPerDeg;
    const double delta = distanceNm / kEarthRadiusNm;
    const double sinLat2 =
        std::sin(lat1) * std::cos(delta) + std::cos(lat1) * std::sin(delta) * std::cos(brg);
    // Rounding can push the sine just past ±1, where asin would give NaN.
    const double lat2 = std::asin(std::clamp(sinLat2, -1.0, 1.0));
    const double lon2 = lon1 + std::atan2(std::sin(brg) * std::sin(delta) * std::cos(lat1),
                                          std::cos(delta) - std::sin(lat1) * std::sin(lat2));
    outLatitude = lat2 / kRadPerDeg;
    // Wraps longitude east-west, so 190 becomes -170.
    outLongitude = std::remainder(lon2 / kRadPerDeg, 360.0);
}

std::vector<TrafficAircraft> trafficAt(const Scenario& scenario, double time,
                                       const OwnAircraft& own) {
    std::vector<TrafficAircraft> out;
    out.reserve(scenario.traffic.size() + 1);
    out.push_back(own.values);
    out.back().id = kOwnAircraftId;
    out.back().distanceNm = 0.0;
    const TrafficAircraft& me = own.values;
    for (size_t i = 0; i < scenario.traffic.size(); ++i) {
        const TrafficTrack& t = scenario.traffic[i];
        TrafficAircraft a;
        a.id = kOwnAircraftId + 1 + static_cast<uint32_t>(i);
        a.distanceNm = interpolate(t.distance, time, Blend::Linear);
        destinationPoint(me.latitude, me.longitude, interpolate(t.bearing, time, Blend::Angle),
                         a.distanceNm, a.latitude, a.longitude);
        const double diff = interpolate(t.altitudeDiff, time, Blend::Linear);
        a.altitude = me.altitude + diff;
        // Same altimeter setting as the own aircraft.
        a.indicatedAltitude = me.indicatedAltitude + diff;
        a.verticalSpeed = interpolate(t.verticalSpeed, time, Blend::Linear);
        // The own aircraft's ground elevation is used under every aircraft, and a height below it
        // reports 0. With own altitude 3000, a difference of -500 and ground 1200, the altitude is
        // 2500 and the height 1300.
        a.heightAboveGround = std::max(0.0, a.altitude - own.groundElevation);
        out.push_back(a);
    }
    return out;
}

bool trafficPositionOnlyAt(const Scenario& scenario, double time) {
    const std::vector<Keyframe>& keys = scenario.trafficPositionOnly;
    // The mode is off with no keyframes or before the first one, whatever the step blend would
    // give there. The 1e-9 slack lets a time equal to that keyframe within rounding count. From
    // then on, a nonzero keyed value means on.
    return !keys.empty() && time + 1e-9 >= keys.front().time &&
           interpolate(scenario.trafficPositionOnly, time, Blend::Step) != 0.0;
}

}  // namespace simhost
