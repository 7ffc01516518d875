/*
 * Element callbacks the host calls with an element and its refreshed variable. Each reads the
 * variable's number, rescales it where needed, and passes it to a value function in gauge_values.
 * Some also look up a second host variable, and the stick and throttle callbacks evaluate
 * calculator expressions through host_link instead. The drum x callbacks return fixed columns.
 * baroCallback is the only one that keeps state: its static text buffer.
 */
#include "analog/element_callbacks.h"

#include "analog/analog_layout.h"
#include "analog/gauge_values.h"
#include "analog/host_link.h"

namespace analog {

double airspeedCallback(host::ElementHeader*, const host::ModuleVar* ias) {
    return airspeedNeedle(ias->value.n);
}

double machRingCallback(host::ElementHeader*, const host::ModuleVar* mach) {
    // The Mach variable is Mach times 20480, so dividing by 20480 gives Mach. Airspeed is fetched
    // separately because the callback receives only one variable.
    return machRingAngle(lookupNumber(kTokenAirspeed), mach->value.n / 20480.0);
}

double altimeterNeedleCallback(host::ElementHeader*, const host::ModuleVar* altitude) {
    return altimeterNeedle(altitude->value.n);
}

// The drum x callbacks ignore altitude and return each drum's fixed column.
double tenThousandsDrumX(host::ElementHeader*, const host::ModuleVar*) {
    return kTenThousandsDrumX;
}
double thousandsDrumX(host::ElementHeader*, const host::ModuleVar*) { return kThousandsDrumX; }
double hundredsDrumX(host::ElementHeader*, const host::ModuleVar*) { return kHundredsDrumX; }

double tenThousandsDrumY(host::ElementHeader*, const host::ModuleVar* altitude) {
    return altimeterDrums(altitude->value.n).tenThousands;
}
double thousandsDrumY(host::ElementHeader*, const host::ModuleVar* altitude) {
    return altimeterDrums(altitude->value.n).thousands;
}
double hundredsDrumY(host::ElementHeader*, const host::ModuleVar* altitude) {
    return altimeterDrums(altitude->value.n).hundreds;
}

// One static buffer is reused on every call. Its 16 bytes meet baroText's minimum, and the element
// is cast to StringField to read its own source value.
const char* baroCallback(host::ElementHeader* e) {
    // The host copies the text before the next callback.
    static char text[16];
    baroText(reinterpret_cast<host::StringField*>(e)->source.value.n, text, sizeof text);
    return text;
}

double fuelFlowCallback(host::ElementHeader*, const host::ModuleVar* fuelFlow) {
    // Pounds per hour to thousands for the needle's table; for example, 8500 gives 8.5.
    return fuelFlow->value.n * 0.001;
}

double aoaCallback(host::ElementHeader*, const host::ModuleVar* verticalSpeed) {
    // The variable is m/s times 256, so a raw 512 is 2 m/s.
    return aoaPicture(verticalSpeed->value.n / 256.0);
}

double ffCounterX(host::ElementHeader*, const host::ModuleVar*) { return kFfDrumX; }
double ffCounterY(host::ElementHeader*, const host::ModuleVar* fuelFlow) {
    return fuelFlowCounter(fuelFlow->value.n);
}

double rpmUnitsCallback(host::ElementHeader*, const host::ModuleVar* n1) {
    return rpmUnits(n1->value.n);
}

double fdBankCallback(host::ElementHeader*, const host::ModuleVar* fdBank) {
    // Bank is looked up by token; the command comes from the element's own variable.
    return flightDirectorBar(lookupNumber(kTokenBank), fdBank->value.n);
}

double fdPitchCallback(host::ElementHeader*, const host::ModuleVar* fdPitch) {
    return flightDirectorBar(lookupNumber(kTokenPitch), fdPitch->value.n);
}

// The stick and throttle callbacks ignore their variable and return the calculator result, which
// is 0 with no host or when evaluation fails.
double stickXCallback(host::ElementHeader*, const host::ModuleVar*) {
    return calculatorNumber(kStickX);
}
double stickYCallback(host::ElementHeader*, const host::ModuleVar*) {
    return calculatorNumber(kStickY);
}
double throttleCallback(host::ElementHeader*, const host::ModuleVar*) {
    return calculatorNumber(kThrottle);
}

}  // namespace analog
