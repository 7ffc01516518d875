// The module's border: Linkage, ImportTable (defined in the host access
// layer, see host_access.h) and ParseNow.
#include "host/gauge_header.h"
#include "zentra/host_access/host_access.h"
#include "zentra/module/configuration_load.h"
#include "zentra/module/gauges.h"

namespace {

// All state is made and released by the gauge callbacks.
void moduleInit() {}
void moduleDeinit() {}

}  // namespace

GAUGE_EXPORT host::Linkage Linkage;
GAUGE_EXPORT int32_t ParseNow();

host::Linkage Linkage = {
    0x13,
    &moduleInit,
    &moduleDeinit,
    0,
    0,
    host::kLinkageVersion,
    {&zentra::mainGaugeHeader, &zentra::debugGaugeHeader, &zentra::pfdGaugeHeader,
     &zentra::ndGaugeHeader, &zentra::eicasGaugeHeader, nullptr},
};

// Reloads the configuration from the store path last used.
int32_t ParseNow() { return zentra::reloadConfiguration() ? 1 : 0; }
