#pragma once
// The engine and alerting display; its instruments read section "EICAS".
// The display owns the configuration load, the style and font tables with
// their brightness, the logical space, the instruments' layouts and the
// message lists with the copy of them each render draws from.
#include <array>

#include "platform/gfx/region.h"
#include "zentra/eicas/eicas_messages.h"
#include "zentra/eicas/eicas_settings.h"
#include "zentra/eicas/instrument_layout.h"
#include "zentra/frame/instrument_display.h"

namespace zentra {

class EicasDisplay : public InstrumentDisplay {
  public:
    explicit EicasDisplay(host::GaugeHeader* header);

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

    // The AlertList and StatusList the alert board fills (gauge thread).
    EicasMessages& messages() { return messages_; }

    const EicasSettings& settings() const { return settings_; }
    float alertLineHeight() const { return alertLineHeight_; }

  private:
    EicasSettings settings_;
    gfx::Region alertRegion_;
    gfx::Region statusRegion_;

    std::array<InstrumentLayout, kEicasEngineInstruments> engineLayouts_{};
    std::array<InstrumentLayout, kEicasSystemInstruments> systemLayouts_{};
    float alertLineHeight_ = 0.0f;

    EicasMessages messages_;
    // What the render draws: the lists as paint found them.
    EicasMessagesCopy renderMessages_;
};

}  // namespace zentra
