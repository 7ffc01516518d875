#pragma once
// The element callbacks of the analog gauges: each turns the element's
// refreshed host variable (and any other it looks up) into the value the
// host shows. Host variable tokens are listed here once.
#include "host/elements.h"

namespace analog {

inline constexpr int kTokenAirspeed = 61;
inline constexpr int kTokenMach = 64;           // Mach x 20480
inline constexpr int kTokenVerticalSpeed = 65;  // m/s x 256
inline constexpr int kTokenAltitude = 74;
inline constexpr int kTokenBaro = 76;
inline constexpr int kTokenPitch = 78;
inline constexpr int kTokenBank = 80;
inline constexpr int kTokenFuelFlow = 138;  // pounds per hour
inline constexpr int kTokenN1 = 624;
inline constexpr int kTokenFdPitch = 793;
inline constexpr int kTokenFdBank = 794;

double airspeedCallback(host::ElementHeader* e, const host::ModuleVar* ias);
double machRingCallback(host::ElementHeader* e, const host::ModuleVar* mach);
double altimeterNeedleCallback(host::ElementHeader* e, const host::ModuleVar* altitude);
double tenThousandsDrumX(host::ElementHeader* e, const host::ModuleVar* altitude);
double thousandsDrumX(host::ElementHeader* e, const host::ModuleVar* altitude);
double hundredsDrumX(host::ElementHeader* e, const host::ModuleVar* altitude);
double tenThousandsDrumY(host::ElementHeader* e, const host::ModuleVar* altitude);
double thousandsDrumY(host::ElementHeader* e, const host::ModuleVar* altitude);
double hundredsDrumY(host::ElementHeader* e, const host::ModuleVar* altitude);
const char* baroCallback(host::ElementHeader* e);
double fuelFlowCallback(host::ElementHeader* e, const host::ModuleVar* fuelFlow);
double aoaCallback(host::ElementHeader* e, const host::ModuleVar* verticalSpeed);
double ffCounterX(host::ElementHeader* e, const host::ModuleVar* fuelFlow);
double ffCounterY(host::ElementHeader* e, const host::ModuleVar* fuelFlow);
double rpmUnitsCallback(host::ElementHeader* e, const host::ModuleVar* n1);
double fdBankCallback(host::ElementHeader* e, const host::ModuleVar* fdBank);
double fdPitchCallback(host::ElementHeader* e, const host::ModuleVar* fdPitch);
double stickXCallback(host::ElementHeader* e, const host::ModuleVar* unused);
double stickYCallback(host::ElementHeader* e, const host::ModuleVar* unused);
double throttleCallback(host::ElementHeader* e, const host::ModuleVar* unused);

}  // namespace analog
