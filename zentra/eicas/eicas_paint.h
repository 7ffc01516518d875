#pragma once
// What the EICAS's parts draw with during one paint.
#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/style_table.h"
#include "zentra/eicas/eicas_settings.h"

namespace zentra {

struct EicasPaint {
    Canvas& canvas;
    const StyleTable& styles;
    const FontTable& fonts;
    const EicasSettings& settings;
    // The EICAS's string format: centred for the instruments, aligned by
    // each anchored text after them.
    gfx::StringFormat& format;
    // Text is measured and positions computed only while this is set.
    bool fullRedraw = true;
};

}  // namespace zentra
