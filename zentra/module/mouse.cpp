/*
 * Maps the gauges' mouse events onto the live display objects. A left click toggles the display's
 * popup panel through the host's function table, and wheel steps raise or lower its brightness.
 */
#include "zentra/module/mouse.h"

#include "host/panels.h"
#include "zentra/frame/display_base.h"
#include "zentra/host_access/host_access.h"
#include "zentra/module/dispatch.h"

namespace zentra {

namespace {

void togglePopup(const DisplayBase* display) {
    // No object, or a popup id of 0, means there is no popup. The host table or its toggle entry
    // may not be written yet, so both are checked.
    if (display == nullptr || display->popupWindowId() == 0) return;
    host::PanelsTable* panels = hostPanels();
    if (panels != nullptr && panels->panelWindowToggle != nullptr) {
        panels->panelWindowToggle(static_cast<uint32_t>(display->popupWindowId()));
    }
}

int32_t instrumentMouse(DisplayType type, uint32_t flags) {
    DisplayBase* display = displayObject(type);
    // A left click wins over wheel flags in the same call. It is passed on even when no object
    // exists, and togglePopup then drops it.
    if (flags & host::kMouseLeftSingle) {
        togglePopup(display);
    } else if (display != nullptr) {
        if (flags & host::kMouseWheelUp) {
            display->brightnessUp();
        } else if (flags & host::kMouseWheelDown) {
            display->brightnessDown();
        }
    }
    return 1;
}

}  // namespace

int32_t pfdMouse(host::Point*, uint32_t flags) { return instrumentMouse(DisplayType::Pfd, flags); }
int32_t ndMouse(host::Point*, uint32_t flags) { return instrumentMouse(DisplayType::Nd, flags); }
int32_t eicasMouse(host::Point*, uint32_t flags) {
    return instrumentMouse(DisplayType::Eicas, flags);
}

int32_t debugPopupMouse(host::Point*, uint32_t) {
    togglePopup(displayObject(DisplayType::Debug));
    return 1;
}

int32_t debugCornerMouse(host::Point*, uint32_t) { return 1; }

}  // namespace zentra
