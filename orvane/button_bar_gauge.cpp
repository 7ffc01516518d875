#include "orvane/button_bar_gauge.h"

#include "host/gauge_routines.h"
#include "orvane/gauge_parts.h"
#include "orvane/host_values.h"
#include "orvane/module_state.h"
#include "orvane/orvane_layout.h"

namespace orvane {
namespace {

// COM and NAV leave an entry (its scratchpad stays until the next entry
// starts); A-A keeps it running, so ENTER still commits it.
void showPage(DedPage page, bool endEntry) {
    ModuleState& s = moduleState();
    s.page = page;
    if (endEntry) s.entry = EntryMode::None;
}

template <Button B>
int32_t buttonClicked(host::Point*, uint32_t flags) {
    if (!(flags & host::kMouseLeftSingle)) return 1;
    switch (B) {
        case Button::Com:
            showPage(DedPage::Com, true);
            break;
        case Button::Nav:
            showPage(DedPage::Nav, true);
            break;
        case Button::AirToAir:
            showPage(DedPage::AirToAir, false);
            break;
        case Button::AirToGround:
            module_link::togglePanelWindow(kWindowAirToGround);
            break;
        default:
            break;
    }
    return 1;
}

constexpr host::Box boxOf(Button b) {
    for (const ButtonSpec& button : kButtons)
        if (button.button == b) return button.box;
    return {};
}

const host::MouseRect gMouse[] = {
    parentArea(kButtonBarBitmap.width, kButtonBarBitmap.height),
    clickArea(boxOf(Button::Com), &buttonClicked<Button::Com>),
    clickArea(boxOf(Button::Nav), &buttonClicked<Button::Nav>),
    clickArea(boxOf(Button::AirToAir), &buttonClicked<Button::AirToAir>),
    clickArea(boxOf(Button::AirToGround), &buttonClicked<Button::AirToGround>),
    {},
};

host::StaticImage gBackground = background(kButtonBarBitmap.id, 0, nullptr);
host::ElementHeader* gElements[] = {&gBackground.header, nullptr};

// The time watch: it keeps the last SimTime seen. The cockpit view window
// that was to be opened from here is never started, so it is left out.
void buttonBarService(host::GaugeHeader*, int32_t, uintptr_t) {
    ModuleState& s = moduleState();
    const double now = lookupNumber(kTokenSimTime);
    if (now != s.buttonBarSimTime) s.buttonBarSimTime = now;
}

using Routines = host::StandardRoutines<&ImportTable>;

}  // namespace

host::GaugeHeader buttonBarGaugeHeader =
    Routines::header("Button Bar", gElements, 230, gMouse, buttonBarService);

}  // namespace orvane
