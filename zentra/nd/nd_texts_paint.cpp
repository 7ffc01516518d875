// The ND's information fields and user messages, drawn in logical space
// after the compass.
#include "zentra/draw/text_anchor.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_info_values.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {

void NdDisplay::updateInfoFields() { refreshNdInfoFields(settings_.info, plan_.count > 0); }

void NdDisplay::drawInfoFields() {
    Canvas& c = paintCanvas();
    for (int i = 0; i < kNdInfoFields; ++i) {
        const InfoItem& f = settings_.info[size_t(i)];
        if (!f.visible) continue;
        drawAnchoredText(c, composeInfoText(f.prefix, f.value, f.suffix),
                         fonts_.font(ndInfoFont(i)), f.position, f.anchor, format_,
                         styles_.brush(ndInfoStyle(i)));
    }
}

void NdDisplay::drawUserMessages() {
    Canvas& c = paintCanvas();
    for (int n = 0; n < kUserMessages; ++n) {
        const UserMessage& m = settings_.userMessages[size_t(n)];
        if (m.label.empty()) continue;
        drawAnchoredText(c, m.label.substr(0, kUserMessageLength),
                         fonts_.font(ndUserMessageFont(n)), m.position, m.alignment, format_,
                         styles_.brush(ndUserMessageStyle(n)));
    }
}

}  // namespace zentra
