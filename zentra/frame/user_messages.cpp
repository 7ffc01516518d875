#include "zentra/frame/user_messages.h"

#include <cstdio>

#include "zentra/draw/text_anchor.h"

namespace zentra {

void drawUserMessages(Canvas& canvas, const UserMessages& messages, const FontTable& fonts,
                      int firstFont, const StyleTable& styles, int firstStyle,
                      gfx::StringFormat& format) {
    for (int n = 0; n < kUserMessages; ++n) {
        const UserMessage& m = messages[size_t(n)];
        if (m.label.empty()) continue;
        drawAnchoredText(canvas, m.label.substr(0, kUserMessageLength), fonts.font(firstFont + n),
                         m.position, m.alignment, format, styles.brush(firstStyle + n));
    }
}

}  // namespace zentra
