#pragma once
// The primary flight display; its instruments read section "PFD". The
// display owns what its elements share: the configuration load, the style
// and font tables with their brightness, the canvas and logical space, and
// the shared data block's selections. The elements and their paint order
// belong to PfdElements.
#include <cstdint>

#include "zentra/draw/canvas.h"
#include "zentra/draw/font_table.h"
#include "zentra/draw/logical_space.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/style_table.h"
#include "zentra/frame/display_base.h"
#include "zentra/pfd/pfd_elements.h"
#include "zentra/pfd/pfd_settings.h"

namespace zentra {

class PfdDisplay : public DisplayBase {
  public:
    explicit PfdDisplay(host::GaugeHeader* header);

    void clearBackground() override;
    void paint() override;
    void renderInstrument() override;
    void loadSettings(const char* file) override;
    void refreshStyles() override;
    void applyBrightness(int slot, bool updateLive) override;
    void rebuildStyleObjects() override;
    void rebuildFonts() override;
    void layoutRegions() override;
    void publishBrightness() override;

    const PfdSettings& settings() const { return settings_; }
    const StyleTable& styles() const { return styles_; }
    const FontTable& fonts() const { return fonts_; }
    const RenderingQuality& quality() const { return frame_.quality; }
    const LogicalSpace& logicalSpace() const { return space_; }
    bool machSelected() const { return shared_.mach; }
    const PfdElements& elements() const { return elements_; }

  private:
    void takeSharedSelections();

    PfdSettings settings_;
    StyleTable styles_;
    FontTable fonts_;
    LogicalSpace space_;
    gfx::StringFormat format_;
    PfdSharedSelections shared_;

    PfdElements elements_;
    bool haveFlightPlan_ = false;
};

}  // namespace zentra
