#include "platform/gfx/detail/symbol_fonts.h"

#include <strings.h>

namespace platform::gfx::detail {

struct SymbolMapping {
    wchar_t code;
    wchar_t unicode;
};

struct SymbolFont {
    const char* name;
    const char* standIn;
    const SymbolMapping* mappings;
    size_t count;
};

namespace {

// The arrows of the symbol font's 0xDF to 0xE6 block.
constexpr SymbolMapping kWingdings[] = {
    {0xDF, 0x2190},  // left
    {0xE0, 0x2192},  // right
    {0xE1, 0x2191},  // up
    {0xE2, 0x2193},  // down
    {0xE3, 0x2196},  // up left
    {0xE4, 0x2197},  // up right
    {0xE5, 0x2199},  // down left
    {0xE6, 0x2198},  // down right
};

constexpr SymbolFont kSymbolFonts[] = {
    {"Wingdings", "DejaVu Sans", kWingdings, std::size(kWingdings)},
};

// Symbol fonts answer their codes also in the private-use page U+F0xx.
constexpr wchar_t kPrivatePage = 0xF000;

}  // namespace

const SymbolFont* findSymbolFont(std::string_view family) {
    for (const SymbolFont& f : kSymbolFonts) {
        if (family.size() == std::char_traits<char>::length(f.name) &&
            strncasecmp(family.data(), f.name, family.size()) == 0)
            return &f;
    }
    return nullptr;
}

const char* symbolFontName(const SymbolFont& font) { return font.name; }
const char* symbolFontStandIn(const SymbolFont& font) { return font.standIn; }

std::wstring mapSymbolText(const SymbolFont& font, std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        const wchar_t code =
            (c >= kPrivatePage + 0x20 && c <= kPrivatePage + 0xFF) ? wchar_t(c - kPrivatePage) : c;
        for (size_t i = 0; i < font.count; ++i) {
            if (font.mappings[i].code == code) {
                c = font.mappings[i].unicode;
                break;
            }
        }
    }
    return out;
}

}  // namespace platform::gfx::detail
