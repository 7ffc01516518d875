// The module's border: Linkage, and ImportTable (host/module_link.cpp).
#include "host/gauge_header.h"
#include "pellix/probe_gauge.h"
#include "pellix/switch_gauges.h"

namespace {

// All state is made and released by the gauge callbacks.
void moduleInit() {}
void moduleDeinit() {}

}  // namespace

GAUGE_EXPORT host::Linkage Linkage;

host::Linkage Linkage = {
    0x13,
    &moduleInit,
    &moduleDeinit,
    0,
    0,
    host::kLinkageVersion,
    {&pellix::probeGaugeHeader, &pellix::f16SwitchGaugeHeader, &pellix::mirageSwitchGaugeHeader,
     nullptr},
};
