#pragma once
// Reads a display's font slots from its section: face, size and style keys,
// with the defaults every display shares.
#include <cstdint>

#include "zentra/draw/font_table.h"

namespace zentra {

class FontLoader {
  public:
    // A font without a slot to take its face and size from: "Courier" 75.
    static constexpr int kNoBase = -1;

    FontLoader(const char* file, const char* section, FontTable& fonts)
        : file_(file), section_(section), fonts_(fonts) {}

    // Face and size keys, then the style given; defaults from the base
    // slot's face and size when one is given.
    void load(int slot, const char* faceKey, const char* sizeKey, int baseSlot = kNoBase,
              int32_t style = 0);
    // The same, with the style read from its key after the face and size.
    void loadStyled(int slot, const char* faceKey, const char* sizeKey, const char* styleKey,
                    int baseSlot = kNoBase);
    // A style name of kFontStyleNames; REGULAR when missing or unknown.
    int32_t style(const char* key) const;

  private:
    const char* file_;
    const char* section_;
    FontTable& fonts_;
};

}  // namespace zentra
