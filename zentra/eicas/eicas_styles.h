#pragma once
// The EICAS's style and font tables as section "EICAS" configures them.
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"
#include "zentra/eicas/eicas_slots.h"

namespace zentra {

// Resets and fills the style table in the section's key order.
void loadEicasStyles(const char* file, const char* section, StyleTable& styles);
// Resets and fills the font table: the instrument and alert fonts, the
// information fonts, then the user message fonts.
void loadEicasFonts(const char* file, const char* section, FontTable& fonts);

}  // namespace zentra
