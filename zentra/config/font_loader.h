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
    const FontSpec& font(int slot) const { return fonts_.fontSpec(slot); }

    // A font without a slot to take its face and size from: "Courier" 75.
    static constexpr int kNoBase = -1;
    // Face and size keys with the base slot's face and size as defaults, and
    // the style given.
    void load(int slot, const char* faceKey, const char* sizeKey, int baseSlot = kNoBase,
              int32_t style = 0);
    // The same, with the style read from its key after the face and size.
    void loadStyled(int slot, const char* faceKey, const char* sizeKey, const char* styleKey,
                    int baseSlot = kNoBase);

  private:
    const char* file_;
    const char* section_;
    FontTable& fonts_;
};

}  // namespace zentra
