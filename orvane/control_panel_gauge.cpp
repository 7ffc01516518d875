/*
 * Builds the keypad gauge over the keypad bitmap: one click area per kKeys entry, each forwarding
 * a left click to pressKey with that entry's key. Its service callback runs the autopilot watch on
 * each pre-draw.
 */
#include "orvane/control_panel_gauge.h"

#include <array>
#include <utility>

#include "host/gauge_routines.h"
#include "host/services.h"
#include "orvane/autopilot_watch.h"
#include "orvane/gauge_parts.h"
#include "orvane/host_values.h"
#include "orvane/keypad_entry.h"
#include "orvane/orvane_layout.h"

namespace orvane {
namespace {

constexpr size_t kKeyCount = std::size(kKeys);

template <size_t I>
int32_t keyClicked(host::Point*, uint32_t flags) {
    if (flags & host::kMouseLeftSingle) pressKey(moduleState(), kKeys[I].key);
    return 1;
}

// Expands to the parent area, then one click area per key in kKeys order, then the empty
// terminator, hence kKeyCount + 2 slots.
template <size_t... I>
auto keyAreas(std::index_sequence<I...>) {
    return std::array<host::MouseRect, kKeyCount + 2>{
        parentArea(kKeypadBitmap.width, kKeypadBitmap.height),
        clickArea(kKeys[I].box, &keyClicked<I>)..., host::MouseRect{}};
}

const auto gMouse = keyAreas(std::make_index_sequence<kKeyCount>{});

host::StaticImage gBackground = background(kKeypadBitmap.id, 0, nullptr);
host::ElementHeader* gElements[] = {&gBackground.header, nullptr};

void controlPanelService(host::GaugeHeader*, int32_t serviceId, uintptr_t) {
    // Other service ids are ignored, so autopilot edges are seen only when this gauge is drawn.
    if (serviceId == host::kPreDraw) watchAutopilot(moduleState());
}

using Routines = host::StandardRoutines<&ImportTable>;

}  // namespace

host::GaugeHeader controlPanelGaugeHeader =
    Routines::header("Control Panel", gElements, 157, gMouse.data(), controlPanelService);

}  // namespace orvane
