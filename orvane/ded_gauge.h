#pragma once
// The "DED": three lines of green text with a page tag, over a see-through
// background; its callback keeps the radio texts fresh.
#include "host/gauge_header.h"

namespace orvane {

extern host::GaugeHeader dedGaugeHeader;

// The DED's gauge callback, any service.
void dedService(host::GaugeHeader* gauge, int32_t serviceId, uintptr_t extra);

}  // namespace orvane
