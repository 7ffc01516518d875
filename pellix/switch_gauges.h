#pragma once
// The cockpit switches that turn the altimeter tones on and off: two
// gauges with different pictures over one module-wide state.
#include "host/gauge_header.h"

namespace pellix {

extern host::GaugeHeader f16SwitchGaugeHeader;
extern host::GaugeHeader mirageSwitchGaugeHeader;

bool switchOn();

}  // namespace pellix
