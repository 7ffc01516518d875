#pragma once
// Base of the PFD, ND and EICAS: a display whose instruments paint from one
// style table and one font table (sized by the display's slot counts), in
// one logical space, with one string format for their texts.
#include "platform/gfx/string_format.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/logical_space.h"
#include "zentra/draw/style_table.h"
#include "zentra/frame/display_base.h"

namespace zentra {

class InstrumentDisplay : public DisplayBase {
  public:
    InstrumentDisplay(host::GaugeHeader* header, DisplayType type, int styleSlots, int fontSlots)
        : DisplayBase(header, type) {
        styles_.reset(styleSlots);
        fonts_.reset(fontSlots);
    }

    const StyleTable& styles() const { return styles_; }
    const FontTable& fonts() const { return fonts_; }
    const LogicalSpace& logicalSpace() const { return space_; }

  protected:
    StyleTable styles_;
    FontTable fonts_;
    LogicalSpace space_;
    gfx::StringFormat format_;
};

}  // namespace zentra
