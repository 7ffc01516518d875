#pragma once
// The PFD's style and font tables as section "PFD" configures them.
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"
#include "zentra/pfd/pfd_settings.h"
#include "zentra/pfd/pfd_slots.h"

namespace zentra {

// Resets and fills the style table in slot order (the info and user
// message colours last). The shape keys of settings must have been read.
void loadPfdStyles(const char* file, const char* section, const PfdSettings& settings,
                   StyleTable& styles);
// Resets and fills the font table in slot order.
void loadPfdFonts(const char* file, const char* section, FontTable& fonts);

}  // namespace zentra
