#pragma once
// The fonts the modules name in their string fields, mapped to Debian fonts
// that look alike (docs/elements.md lists them and their packages).
#include <string>

#include "platform/gfx/font.h"

namespace simhost {

// The Debian family for a module's font name (case ignored); unknown names
// get DejaVu Sans.
std::string mappedFontFamily(const char* moduleFontName);

// The family found for that name, or the system's sans-serif when the font
// is not installed. Found once per name.
const platform::gfx::FontFamily& fontFamilyFor(const char* moduleFontName);

}  // namespace simhost
