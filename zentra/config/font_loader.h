#pragma once
// Fills a display's font table slot by slot from its section: face, size and
// style keys, each with a default that may be another slot's value.
#include <cstdint>
#include <string>

#include "zentra/draw/font_table.h"

namespace zentra {

class FontLoader {
  public:
    FontLoader(const char* file, const char* section, FontTable& fonts)
        : file_(file), section_(section), fonts_(fonts) {}

    // A null key takes its default without reading. Keys are read in the
    // order face, size, style; the style is a name of kFontStyleNames.
    void load(int slot, const char* faceKey, const std::wstring& faceDefault, const char* sizeKey,
              int32_t sizeDefault, const char* styleKey, int32_t styleDefault = 0);
    const FontSpec& spec(int slot) const { return fonts_.fontSpec(slot); }

  private:
    const char* file_;
    const char* section_;
    FontTable& fonts_;
};

}  // namespace zentra
