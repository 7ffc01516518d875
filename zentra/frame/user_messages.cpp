#include "zentra/frame/user_messages.h"

#include <cstdio>

#include "zentra/draw/text_anchor.h"

namespace zentra {

void readUserMessages(const char* file, const char* section, UserMessages& messages) {
    char key[64];
    for (int i = 0; i < kUserMessageCount; ++i) {
        UserMessage& m = messages[size_t(i)];
        std::snprintf(key, sizeof key, "UserMessage%dLabel", i + 1);
        m.label = readWideText(file, section, key, L"");
        if (m.label.size() > kUserMessageLength) m.label.resize(kUserMessageLength);
        if (m.label.empty()) continue;
        std::snprintf(key, sizeof key, "UserMessage%dPosition", i + 1);
        m.position = readPoint(file, section, key, "-1000,-1000");
        std::snprintf(key, sizeof key, "UserMessage%dAlignment", i + 1);
        m.alignment = readAlignment(file, section, key, 2);
    }
}

void drawUserMessages(Canvas& canvas, const UserMessages& messages, const FontTable& fonts,
                      int firstFont, const StyleTable& styles, int firstStyle,
                      gfx::StringFormat& format) {
    for (int n = 0; n < kUserMessageCount; ++n) {
        const UserMessage& m = messages[size_t(n)];
        if (m.label.empty()) continue;
        drawAnchoredText(canvas, m.label.substr(0, kUserMessageLength), fonts.font(firstFont + n),
                         m.position, m.alignment, format, styles.brush(firstStyle + n));
    }
}

}  // namespace zentra
