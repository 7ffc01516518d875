#pragma once
// The one way both owners (the voice set, the tone set) open their device:
// bound to the simulator's main window with priority cooperation, primary
// format mono, 8000 Hz, 8 bit.
#include "sound/results.h"
#include "sound/sound_device.h"

namespace sound {

inline constexpr const char* kMainWindowClass = "FS98MAIN";

// Fails, leaving `device` without a device, when there is no sound output.
Result openOnMainWindow(SoundDevice& device);

}  // namespace sound
