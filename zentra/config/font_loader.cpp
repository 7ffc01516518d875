/*
 * Reads one font slot's face, size and style from the loader's file and section and stores them in
 * the display's font table. Each of the three values is read on its own.
 */
#include "zentra/config/font_loader.h"

#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"

namespace zentra {

void FontLoader::load(int slot, const char* faceKey, const std::wstring& faceDefault,
                      const char* sizeKey, int32_t sizeDefault, const char* styleKey,
                      int32_t styleDefault) {
    const std::wstring face = faceKey != nullptr
                                  ? readWideText(file_, section_, faceKey, faceDefault.c_str())
                                  : faceDefault;
    const int32_t size =
        sizeKey != nullptr ? readInt(file_, section_, sizeKey, sizeDefault) : sizeDefault;
    const int32_t style = styleKey != nullptr
                              ? readNamed(file_, section_, styleKey, countOf(kFontStyleNames),
                                          kFontStyleNames, styleDefault)
                              : styleDefault;
    // Only the spec is stored here. The font object is built from it at the table's next
    // rebuildFonts.
    fonts_.setFont(slot, size, style, face);
}

}  // namespace zentra
