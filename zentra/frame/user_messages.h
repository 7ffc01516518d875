#pragma once
// The ten fixed user messages a display shows: their drawing.
// Each display gives the first of its ten font and style slots.
#include <array>
#include <cstdint>
#include <string>

#include "zentra/config/user_message.h"
#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"

namespace zentra {

// Each message with a label, at its position and anchor, in font
// firstFont + n and the brush of style firstStyle + n.
void drawUserMessages(Canvas& canvas, const UserMessages& messages, const FontTable& fonts,
                      int firstFont, const StyleTable& styles, int firstStyle,
                      gfx::StringFormat& format);

}  // namespace zentra
