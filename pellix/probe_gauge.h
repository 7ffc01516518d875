#pragma once
// "Probe": the invisible gauge whose callback sounds the altimeter tones.
#include "host/gauge_header.h"

namespace pellix {

extern host::GaugeHeader probeGaugeHeader;

// Module-wide state, seen by the tests.
int probeConnectCount();
bool toneSetExists();

}  // namespace pellix
