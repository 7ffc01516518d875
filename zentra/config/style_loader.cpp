/*
 * Turns colour and width keys into style table entries. text, from and same each work out a colour
 * in their own way, then hand it to set, which reads the width and writes the slot.
 */
#include "zentra/config/style_loader.h"

#include "zentra/config/config_reader.h"

namespace zentra {

void StyleLoader::text(int slot, StyleKind kind, const char* colorKey, const char* def,
                       const char* widthKey, float widthDefault, bool keepTransparent) {
    int transparent = 0;
    // readColor reports through transparent whether the colour text asked for transparency. The
    // flag is kept only when the caller sets keepTransparent.
    const uint32_t color = readColor(file_, section_, colorKey, def, &transparent);
    set(slot, kind, color, widthKey, widthDefault, keepTransparent && transparent != 0);
}

void StyleLoader::from(int slot, StyleKind kind, const char* colorKey, int defaultSlot,
                       const char* widthKey, float widthDefault) {
    // The default is the other slot's configured colour as it stands at this call, so that slot
    // must be loaded before this one.
    const uint32_t def = styles_.style(defaultSlot).configuredColor;
    set(slot, kind, readColorValue(file_, section_, colorKey, def), widthKey, widthDefault, false);
}

void StyleLoader::same(int slot, StyleKind kind, int colorSlot, const char* widthKey,
                       float widthDefault) {
    set(slot, kind, styles_.style(colorSlot).configuredColor, widthKey, widthDefault, false);
}

void StyleLoader::set(int slot, StyleKind kind, uint32_t color, const char* widthKey,
                      float widthDefault, bool transparent) {
    // A null width key skips the read and uses widthDefault.
    const float w =
        widthKey != nullptr ? readFloat(file_, section_, widthKey, widthDefault) : widthDefault;
    styles_.setStyle(slot, kind, color, w, transparent);
}

}  // namespace zentra
