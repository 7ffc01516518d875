/*
 * Draws a copy of a message list into its configured box. The line height comes from measuring one
 * character in the alert font, and each line's colour comes from its level. Drawing is clipped to
 * the given region while the list is drawn.
 */
#include "zentra/eicas/message_box.h"

#include <algorithm>

#include "zentra/eicas/eicas_slots.h"

namespace zentra {

float measureAlertLineHeight(EicasPaint& p) {
    gfx::RectF box{};
    p.canvas.measureString(L"A", 1, p.fonts.font(kEicasFontAlerts), gfx::PointF{}, nullptr, &box);
    return box.height;
}

int alertLevelStyle(int level) {
    if (level <= 1) return kEicasHighAlert;
    if (level == 2) return kEicasMediumAlert;
    return kEicasLowAlert;
}

void drawMessageBox(EicasPaint& p, const MessageListCopy& list, const ConfigBox& box,
                    const gfx::Region& clip, float lineHeight) {
    const gfx::Font* font = p.fonts.font(kEicasFontAlerts);
    const float stop = box.y + box.height - lineHeight;
    // A count outside 0 to 50 is held to that range, so the loop never reads past the lines array.
    const int count = std::clamp(list.count, 0, kMessageListSize);
    float y = box.y;
    p.canvas.setClip(&clip);
    for (int i = 0; i < count; ++i) {
        const MessageLine& line = list.lines[size_t(i)];
        // A text that fills its buffer has no terminator to stop at.
        const int length = int(std::find(line.text, line.text + kAlertTextSize, L'\0') - line.text);
        p.canvas.drawString(line.text, length, font, gfx::PointF{box.x, y}, nullptr,
                            p.styles.brush(alertLevelStyle(line.level)));
        y += lineHeight;
        if (y >= stop) break;
    }
    // The clip is reset so that later drawing on the canvas is not confined to the box.
    p.canvas.resetClip();
}

}  // namespace zentra
