#pragma once
// The "Control Panel": the DED's keypad, and the autopilot watch.
#include "host/gauge_header.h"

namespace orvane {

extern host::GaugeHeader controlPanelGaugeHeader;

}  // namespace orvane
