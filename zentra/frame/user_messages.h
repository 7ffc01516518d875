#pragma once
// The ten fixed user messages a display shows: their keys and their drawing.
// Each display gives the first of its ten font and style slots.
#include <array>
#include <cstdint>
#include <string>

#include "zentra/config/config_reader.h"
#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"

namespace zentra {

constexpr int kUserMessageCount = 10;
constexpr size_t kUserMessageLength = 49;

struct UserMessage {
    std::wstring label;  // empty: not shown
    ConfigPoint position{-1000, -1000};
    int32_t alignment = 2;
};

using UserMessages = std::array<UserMessage, kUserMessageCount>;

// "UserMessage%dLabel", then position and alignment for a label that is
// not empty; labels cut to their length.
void readUserMessages(const char* file, const char* section, UserMessages& messages);

// Each message with a label, at its position and anchor, in font
// firstFont + n and the brush of style firstStyle + n.
void drawUserMessages(Canvas& canvas, const UserMessages& messages, const FontTable& fonts,
                      int firstFont, const StyleTable& styles, int firstStyle,
                      gfx::StringFormat& format);

}  // namespace zentra
