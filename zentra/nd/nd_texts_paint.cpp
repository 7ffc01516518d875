// The ND's information fields and user messages, drawn in logical space
// after the compass.
#include "zentra/draw/text_anchor.h"
#include "zentra/frame/user_messages.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_info_values.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {

// Refreshes the info field values; the second argument tells refreshNdInfoFields whether plan_
// holds any entry.
void NdDisplay::updateInfoFields() { refreshNdInfoFields(settings_.info, plan_.count > 0); }

void NdDisplay::drawInfoFields() {
    Canvas& c = paintCanvas();
    // Field i takes its font and style from kNdInfoSlots at the same index, so settings_.info and
    // the slot table must keep one order; hidden fields are skipped.
    for (int i = 0; i < kNdInfoFields; ++i) {
        const InfoItem& f = settings_.info[size_t(i)];
        if (!f.visible) continue;
        drawAnchoredText(c, composeInfoText(f.prefix, f.value, f.suffix),
                         fonts_.font(kNdInfoSlots.font(i)), f.position, f.anchor, format_,
                         styles_.brush(kNdInfoSlots.style(i)));
    }
}

// The messages share format_ and the tables with the info fields and are laid out by
// kNdMessageSlots.
void NdDisplay::drawUserMessages() {
    zentra::drawUserMessages(paintCanvas(), settings_.userMessages, kNdMessageSlots, fonts_,
                             styles_, format_);
}

}  // namespace zentra
