// The module's border: Linkage, and ImportTable (host/module_link.cpp).
#include "host/gauge_header.h"
#include "orvane/button_bar_gauge.h"
#include "orvane/control_panel_gauge.h"
#include "orvane/ded_gauge.h"
#include "orvane/efis_gauges.h"

namespace {

// All state is module-wide and starts at zero; nothing to make or release.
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
    {&orvane::controlPanelGaugeHeader, &orvane::dedGaugeHeader, &orvane::buttonBarGaugeHeader,
     &orvane::leftEfisGaugeHeader, &orvane::rightEfisGaugeHeader, nullptr},
};
