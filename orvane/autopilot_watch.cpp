/*
 * Turns edges of the autopilot master value into simulator events, keeping the last reading,
 * truncated, in ModuleState.previousAutopilot between pre-draws. A rise sends the current
 * indicated altitude, heading and indicated airspeed as targets, interleaved with the three engage
 * events, and shows the AP page. A fall sends the toggle or off event for each of autothrottle,
 * flight director and GPS coupling that reads non-zero.
 */
#include "orvane/autopilot_watch.h"

#include <cmath>
#include <cstdint>

#include "orvane/host_values.h"

namespace orvane {
namespace {

using module_link::sendEvent;

uint32_t whole(double v) { return static_cast<uint32_t>(static_cast<int32_t>(std::trunc(v))); }

void disengaged() {
    if (lookupNumber(kTokenAutothrottleArmed) != 0.0) sendEvent(kEventAutothrottleToggle, 0);
    if (lookupNumber(kTokenFlightDirector) != 0.0) sendEvent(kEventFlightDirectorOff, 0);
    if (lookupNumber(kTokenGpsDrivesNav) != 0.0) sendEvent(kEventGpsCouplingOff, 0);
}

void engaged(ModuleState& s) {
    sendEvent(kEventApAltitude, whole(lookupNumber(kTokenIndicatedAltitude)));
    sendEvent(kEventApEngage1, 0);
    sendEvent(kEventHeadingBug, whole(lookupNumber(kTokenHeading)));
    sendEvent(kEventApEngage2, 0);
    // The speed target is this reading, taken before the autothrottle and third engage events are
    // sent.
    const double airspeed = lookupNumber(kTokenIndicatedAirspeed);
    if (lookupNumber(kTokenAutothrottleArmed) == 0.0) sendEvent(kEventAutothrottleToggle, 0);
    sendEvent(kEventApEngage3, 0);
    sendEvent(kEventApAirspeed, whole(airspeed));
    s.page = DedPage::Autopilot;
}

}  // namespace

void watchAutopilot(ModuleState& s) {
    const double master = lookupNumber(kTokenAutopilotMaster);
    if (s.previousAutopilot != 0 && master == 0.0) disengaged();
    if (s.previousAutopilot == 0 && master != 0.0) engaged(s);
    s.previousAutopilot = static_cast<int>(std::trunc(master));
}

}  // namespace orvane
