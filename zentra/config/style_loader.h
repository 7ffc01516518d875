#pragma once
// Fills a display's style table slot by slot from its section: a colour key
// with a text default or another slot's colour as default, and an optional
// width key. The loaders of every display set their slots through it.
#include <cstdint>

#include "zentra/draw/style_table.h"

namespace zentra {

class StyleLoader {
  public:
    StyleLoader(const char* file, const char* section, StyleTable& styles)
        : file_(file), section_(section), styles_(styles) {}

    // Colour with a text default; the transparent flag kept when asked.
    void text(int slot, StyleKind kind, const char* colorKey, const char* def,
              const char* widthKey = nullptr, float widthDefault = 1.0f,
              bool keepTransparent = false);
    // Colour whose default is another slot's configured colour.
    void from(int slot, StyleKind kind, const char* colorKey, int defaultSlot,
              const char* widthKey = nullptr, float widthDefault = 1.0f);
    // Another slot's colour, no key of its own.
    void same(int slot, StyleKind kind, int colorSlot, const char* widthKey,
              float widthDefault = 1.0f);
    float width(int slot) const { return styles_.style(slot).width; }

  private:
    void set(int slot, StyleKind kind, uint32_t color, const char* widthKey, float widthDefault,
             bool transparent);

    const char* file_;
    const char* section_;
    StyleTable& styles_;
};

}  // namespace zentra
