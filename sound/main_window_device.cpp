/*
 * Creates the device on the window found by the main-window class, and sets the primary format
 * only when creation returned kOk.
 */
#include "sound/main_window_device.h"

#include "platform/win32/window_lookup.h"

namespace sound {

Result openOnMainWindow(SoundDevice& device) {
    const Result r =
        device.create(platform::win32::findWindow(kMainWindowClass), kCooperationPriority);
    if (r != kOk) return r;
    return device.setPrimaryFormat(1, 8000, 8);
}

}  // namespace sound
