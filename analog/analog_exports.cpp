// The module's border: Linkage, and ImportTable (host_link.cpp).
#include "analog/gauges.h"
#include "host/gauge_header.h"

namespace {

// The module keeps no state: its gauges are element declarations.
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
    {&analog::adiGauge, &analog::colorAdiGauge, &analog::asiGauge, &analog::altimeterGauge,
     &analog::fuelFlowGauge, &analog::aoaGauge, &analog::ffCounterGauge, &analog::rpmGauge,
     &analog::stickGauge, &analog::throttleGauge, &analog::standbyAdiGauge, nullptr},
};
