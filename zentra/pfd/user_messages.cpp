/*
 * Draws each user message slot whose label is not empty, at that slot's position and alignment and
 * with its font and brush, cutting the label to kUserMessageLength characters.
 */
#include "zentra/pfd/user_messages.h"

#include "zentra/draw/text_anchor.h"
#include "zentra/pfd/pfd_slots.h"

namespace zentra {

void drawUserMessages(PfdPaint& p) {
    for (int n = 0; n < kPfdUserMessages; ++n) {
        const PfdUserMessage& m = p.settings.userMessages[size_t(n)];
        if (m.label.empty()) continue;
        drawAnchoredText(p.canvas, m.label.substr(0, kUserMessageLength),
                         p.fonts.font(userMessageFont(n)), m.position, m.alignment, p.format,
                         p.styles.brush(userMessageStyle(n)));
    }
}

}  // namespace zentra
