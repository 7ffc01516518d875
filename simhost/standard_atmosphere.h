#pragma once
// The standard atmosphere the host's derived air data assume: still air,
// 15 degrees C and 1013.25 hPa at sea level, the temperature falling 1.98
// degrees C per 1000 ft up to 36089 ft and constant above. Altitudes are
// pressure altitudes in feet, kept within -5000 to 65617 ft (the layers the
// model covers).
namespace simhost {

// Static air temperature, degrees C.
double standardTemperature(double altitudeFt);

// Static pressure over the sea-level pressure.
double pressureRatio(double altitudeFt);

// Speed of sound in knots in air at a temperature in degrees C.
double speedOfSound(double temperatureC);

// The Mach number that gives this calibrated airspeed (kt) at this altitude,
// from the pitot pressure: the subsonic relation below Mach 1, the pitot
// shock relation above. 0 for speeds at or below 0 (and for not-a-number).
double machFromCalibrated(double calibratedKt, double altitudeFt);

}  // namespace simhost
