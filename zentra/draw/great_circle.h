#pragma once
// Distance and bearing between two points on the earth, as the flight plan
// and the traffic place things around the aircraft.
namespace zentra {

// Points in degrees. Writes the distance in nautical miles and the bearing
// in radians, and returns the bearing. The bearing is the true initial
// bearing from the first point to the second with its sign turned, in
// (-2 pi, 2 pi): callers take (2 pi - bearing) mod 2 pi. Equal points give 0
// and 0.
float greatCircle(double lat1, double lon1, double lat2, double lon2, float* distance,
                  float* bearing);

// The true bearing in degrees (0 to 360) that a greatCircle bearing stands for.
double trueBearingDegrees(float greatCircleBearing);

}  // namespace zentra
