#pragma once
// The primary flight display; its instruments read section "PFD". The
// display owns what its elements share: the configuration load, the style
// and font tables with their brightness, the canvas and logical space, and
// the shared data block's selections. The elements and their paint order
// belong to PfdElements.
#include <cstdint>

#include "zentra/draw/canvas.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/frame/instrument_display.h"
#include "zentra/pfd/pfd_elements.h"
#include "zentra/pfd/pfd_settings.h"

namespace zentra {

class PfdDisplay : public InstrumentDisplay {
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
    const RenderingQuality& quality() const { return frame_.quality; }
    bool machSelected() const { return shared_.mach; }
    const PfdElements& elements() const { return elements_; }

  private:
    void takeSharedSelections();

    PfdSettings settings_;
    PfdSharedSelections shared_;

    PfdElements elements_;
    bool haveFlightPlan_ = false;
};

}  // namespace zentra
