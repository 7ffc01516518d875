#pragma once
// Where the scenario's traffic is at a moment: each aircraft placed from its
// bearing, distance and altitude difference relative to the own aircraft.
#include <cstdint>
#include <vector>

#include "simhost/scenario.h"

namespace simhost {

// One aircraft as the traffic interface reports it, in natural units.
struct TrafficAircraft {
    uint32_t id = 0;
    double distanceNm = 0.0;  // from the own aircraft
    double latitude = 0.0;    // degrees
    double longitude = 0.0;   // degrees
    double altitude = 0.0;    // true, feet
    double indicatedAltitude = 0.0;
    double verticalSpeed = 0.0;      // feet per minute
    double heightAboveGround = 0.0;  // feet
};

// The own aircraft's values; groundElevation is taken for the ground under
// every aircraft.
struct OwnAircraft {
    TrafficAircraft values;
    double groundElevation = 0.0;
};

// The own aircraft's id; the scenario's aircraft follow from 2 in order.
inline constexpr uint32_t kOwnAircraftId = 1;

// The point at a distance (nautical miles) and true bearing (degrees) from a
// point, on the sphere the modules measure with; longitude in -180 to 180.
void destinationPoint(double latitude, double longitude, double bearing, double distanceNm,
                      double& outLatitude, double& outLongitude);

// The own aircraft first, then every scenario aircraft at the time.
std::vector<TrafficAircraft> trafficAt(const Scenario& scenario, double time,
                                       const OwnAircraft& own);

// Position-only mode at the time (off before the first switch).
bool trafficPositionOnlyAt(const Scenario& scenario, double time);

}  // namespace simhost
