#pragma once
// The ND's style and font tables as section "ND" configures them.
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"
#include "zentra/nd/nd_settings.h"

namespace zentra {

// Resets and fills the style table in slot order (the info and user message
// colours last); reads "HeadingIndexTransparency" and "HeadingLineStyle"
// into settings where they come among the slots.
void loadNdStyles(const char* file, const char* section, NdSettings& settings, StyleTable& styles);
// Resets and fills the font table in slot order.
void loadNdFonts(const char* file, const char* section, FontTable& fonts);

}  // namespace zentra
