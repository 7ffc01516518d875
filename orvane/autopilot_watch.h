#pragma once
// The Control Panel's watch on the autopilot master switch: engaging it
// captures the current altitude, heading and airspeed as the autopilot's
// targets; disengaging it drops the autothrottle, flight director and GPS
// coupling that were on.
#include "orvane/module_state.h"

namespace orvane {

// One pre-draw of the Control Panel.
void watchAutopilot(ModuleState& state);

}  // namespace orvane
