#pragma once
// The ten fixed user messages a display shows: their drawing.
// Each display gives the run of its ten font and style slots.
#include <array>
#include <cstdint>
#include <string>

#include "zentra/config/item_slots.h"
#include "zentra/config/user_message.h"
#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"

namespace zentra {

// Each message n with a label, at its position and anchor, in the font and
// the brush of its slots.
void drawUserMessages(Canvas& canvas, const UserMessages& messages, const ItemSlots& slots,
                      const FontTable& fonts, const StyleTable& styles, gfx::StringFormat& format);

}  // namespace zentra
