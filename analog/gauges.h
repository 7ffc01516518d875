#pragma once
// The gauge headers of the analog module, in Linkage order.
#include "host/gauge_header.h"

namespace analog {

extern host::GaugeHeader adiGauge;
extern host::GaugeHeader colorAdiGauge;
extern host::GaugeHeader asiGauge;
extern host::GaugeHeader altimeterGauge;
extern host::GaugeHeader fuelFlowGauge;
extern host::GaugeHeader aoaGauge;
extern host::GaugeHeader ffCounterGauge;
extern host::GaugeHeader rpmGauge;
extern host::GaugeHeader stickGauge;
extern host::GaugeHeader throttleGauge;
extern host::GaugeHeader standbyAdiGauge;

}  // namespace analog
