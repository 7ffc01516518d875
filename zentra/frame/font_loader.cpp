/*
 * Reads a display's fonts slot by slot into its FontTable. Each key falls back to a base slot that
 * is already loaded, or else to Courier 75; a styled load rereads the slot it just set so it can
 * apply the style key.
 */
#include "zentra/frame/font_loader.h"

#include <string>

#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"

namespace zentra {

void FontLoader::load(int slot, const char* faceKey, const char* sizeKey, int baseSlot,
                      int32_t style) {
    // The base slot must be loaded first, since its face and size become this slot's defaults.
    const FontSpec* base = baseSlot != kNoBase ? &fonts_.fontSpec(baseSlot) : nullptr;
    const std::wstring face =
        readWideText(file_, section_, faceKey, base != nullptr ? base->face.c_str() : L"Courier");
    const int32_t size = readInt(file_, section_, sizeKey, base != nullptr ? base->size : 75);
    fonts_.setFont(slot, size, style, face);
}

void FontLoader::loadStyled(int slot, const char* faceKey, const char* sizeKey,
                            const char* styleKey, int baseSlot) {
    load(slot, faceKey, sizeKey, baseSlot);
    const FontSpec& read = fonts_.fontSpec(slot);
    fonts_.setFont(slot, read.size, style(styleKey), read.face);
}

int32_t FontLoader::style(const char* key) const {
    return readNamed(file_, section_, key, countOf(kFontStyleNames), kFontStyleNames, 0);
}

}  // namespace zentra
