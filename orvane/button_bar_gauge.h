#pragma once
// The "Button Bar": page buttons of the DED and the A-G window toggle.
#include "host/gauge_header.h"

namespace orvane {

extern host::GaugeHeader buttonBarGaugeHeader;

}  // namespace orvane
