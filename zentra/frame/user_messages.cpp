/*
 * Draws every user message that has a label, in the font and brush that its slots give for its
 * index.
 */
#include "zentra/frame/user_messages.h"

#include <cstdio>

#include "zentra/draw/text_anchor.h"

namespace zentra {

void drawUserMessages(Canvas& canvas, const UserMessages& messages, const ItemSlots& slots,
                      const FontTable& fonts, const StyleTable& styles, gfx::StringFormat& format) {
    for (int n = 0; n < kUserMessages; ++n) {
        const UserMessage& m = messages[size_t(n)];
        if (m.label.empty()) continue;
        // substr cuts an overlong label down to kUserMessageLength characters.
        drawAnchoredText(canvas, m.label.substr(0, kUserMessageLength), fonts.font(slots.font(n)),
                         m.position, m.alignment, format, styles.brush(slots.style(n)));
    }
}

}  // namespace zentra
