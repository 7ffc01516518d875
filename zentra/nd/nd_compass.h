#pragma once
// Texts and geometry of the ND's compass that do not need a canvas.
#include <string>

namespace zentra {

// The heading window's text: "%03d" of the heading rounded to the nearest
// degree, at most three characters; a heading that is not a number reads 0.
std::wstring headingWindowText(double heading);

// A range ring's value: one decimal unless it is a whole number ("20", "2.5").
std::wstring rangeRingText(float value);

// The distance in nautical miles at which the aircraft reaches the selected
// altitude, climbing or descending at the flight path angle (radians); 0
// in level flight or within 100 feet of the selected altitude.
double altitudeArcDistance(double flightPathAngle, int altitudeDifference);

}  // namespace zentra
