/*
 * The F16 and Mirage 2000 switch gauges share one on/off flag. A left single click on either flips
 * it, and each gauge's icon reads it back as picture 0 or 1, so both show the same position.
 * switchOn hands the flag to the probe gauge.
 */
#include "pellix/switch_gauges.h"

#include "host/gauge_routines.h"

extern host::ImportTable ImportTable;

namespace pellix {

namespace {

bool gSwitchOn = false;

int32_t toggle(host::Point*, uint32_t flags) {
    // Other mouse flags leave the state as it is.
    if (flags & host::kMouseLeftSingle) gSwitchOn = !gSwitchOn;
    return 1;
}

// The icon's picture index: 0 off, 1 on; the on picture's resource follows the off one, as in
// 4368/4369 and 4384/4385.
double switchState(host::ElementHeader*, const host::ModuleVar*) { return gSwitchOn ? 1.0 : 0.0; }

constexpr int32_t kHandCursor = 5;

// One switch: its picture with the off / on icon over it, and the toggle area.
struct SwitchGauge {
    host::Icon icon;
    host::ElementHeader* children[2];
    host::StaticImage background;
    host::ElementHeader* elements[2];
    host::MouseRect mouse[3];

    SwitchGauge(int32_t offPicture, int32_t width, int32_t height) {
        icon.header.type = host::ElementType::Icon;
        icon.header.resourceId = offPicture;
        icon.header.imageFlags = host::kImageUseErase;
        icon.callback = switchState;
        icon.pictureCount = 2;
        children[0] = &icon.header;
        children[1] = nullptr;
        background.header.type = host::ElementType::StaticImage;
        background.header.resourceId = offPicture;
        background.header.children = children;
        elements[0] = &background.header;
        elements[1] = nullptr;
        // The parent area covers the whole picture, the child area over it carries the hand cursor
        // and the toggling click, and the zeroed third entry ends the list.
        mouse[0] = {host::MouseRectType::Parent, {0, 0, width, height}, 0, 0, 0, 0, nullptr};
        mouse[1] = {host::MouseRectType::Child,
                    {0, 0, width, height},
                    kHandCursor,
                    0,
                    host::kMouseLeftSingle,
                    0,
                    toggle};
        mouse[2] = {};
    }
};

// Sizes match the switch pictures: 27 by 47 and 30 by 34.
SwitchGauge gF16(4368, 27, 47);
SwitchGauge gMirage(4384, 30, 34);

using Routines = host::StandardRoutines<&ImportTable>;

}  // namespace

host::GaugeHeader f16SwitchGaugeHeader =
    Routines::header("F16 Switch", gF16.elements, 27, gF16.mouse, nullptr);
host::GaugeHeader mirageSwitchGaugeHeader =
    Routines::header("Mirage 2000 Switch", gMirage.elements, 30, gMirage.mouse, nullptr);

bool switchOn() { return gSwitchOn; }

}  // namespace pellix
