#pragma once
// Symbol fonts the instruments name but Linux does not ship. Each is drawn
// with an installed Unicode font, its character codes mapped to the Unicode
// characters that look like its symbols (docs/fonts.md lists the mapping).
#include <string>
#include <string_view>

namespace platform::gfx::detail {

struct SymbolFont;

// The stand-in for a family name (case insensitive); null when none.
const SymbolFont* findSymbolFont(std::string_view family);
// Its own spelling of the name, and the installed family that draws it.
const char* symbolFontName(const SymbolFont& font);
const char* symbolFontStandIn(const SymbolFont& font);
// The text with the symbol codes (0x20 to 0xFF, or the same codes at
// U+F020 to U+F0FF) turned into their Unicode look-alikes; codes without
// one stay as they are.
std::wstring mapSymbolText(const SymbolFont& font, std::wstring_view text);

}  // namespace platform::gfx::detail
