#pragma once
// The radar's named variables: published by another module of the aircraft
// (simhost stands in for it), read by the systems module as doubles.
namespace host {

inline constexpr char kRadarModeName[] = "Radar Mode";
inline constexpr char kRadarTargetDistanceName[] = "Radar Target Distance";
inline constexpr char kRadarTargetSpeedName[] = "Radar Target Speed";
inline constexpr char kRadarTargetAltitudeName[] = "Radar Target Altitude";

inline constexpr const char* kRadarVariableNames[] = {
    kRadarModeName, kRadarTargetDistanceName, kRadarTargetSpeedName, kRadarTargetAltitudeName};

}  // namespace host
