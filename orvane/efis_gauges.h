#pragma once
// The "Left EFIS" and "Right EFIS": soft-key legends over the two
// multifunction displays, following which page window is open and, on the
// radar page, the radar mode.
#include "host/gauge_header.h"

namespace orvane {

extern host::GaugeHeader leftEfisGaugeHeader;
extern host::GaugeHeader rightEfisGaugeHeader;

}  // namespace orvane
