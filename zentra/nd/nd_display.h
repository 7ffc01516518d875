#pragma once
// The navigation display; its instruments read section "ND". The display
// owns the configuration load, the style and font tables with their
// brightness, the canvas and logical space, and follows the mode, range and
// visibility switches that other gauges publish in the shared data block.
#include <array>
#include <cstdint>

#include "platform/gfx/region.h"
#include "zentra/draw/canvas.h"
#include "zentra/draw/deviation_scale.h"
#include "zentra/draw/heading_line_timer.h"
#include "zentra/draw/nav_needles.h"
#include "zentra/frame/instrument_display.h"
#include "zentra/nd/nd_settings.h"
#include "zentra/nd/traffic_tracker.h"
#include "zentra/simdata/flight_plan_table.h"

namespace zentra {

// The next load reads the initial mode and range again, as the first load of
// a process does (the store check loads many texts in one process).
void markNdFirstLoad();

// The heading window's outline: the box with a triangle of size s hanging
// below the middle of its bottom edge (seven points).
std::array<gfx::PointF, 7> headingWindowOutline(const ConfigBox& box, float s);

class NdDisplay : public InstrumentDisplay {
  public:
    explicit NdDisplay(host::GaugeHeader* header);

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

    // The ND's own operations, in their slot order.
    virtual void drawCompass();
    virtual void drawFixIndexes();
    virtual void takeSharedRange();
    virtual void drawRangeRings();
    virtual void drawTraffic();
    virtual void drawFlightPlan(bool planMode);
    virtual void drawAltitudeArc();
    virtual void drawAircraftSymbol();
    virtual void drawApHeadingIndex();
    virtual void drawHeadingIndex();
    virtual void drawBearingNeedles();
    virtual void drawTrackIndex();
    virtual void drawWind();
    virtual void drawIlsScales();
    virtual void updateInfoFields();
    virtual void drawInfoFields();
    virtual void drawUserMessages();

    const NdSettings& settings() const { return settings_; }
    NdMode mode() const { return mode_; }
    float range() const { return range_; }
    float compassScale() const { return compassScale_; }
    // The range the traffic is looked up in, kept for the traffic tracker.
    float trafficRangeInUse() const { return trafficRange_; }
    const TrafficTracker& traffic() const { return traffic_; }
    bool rangeRingsVisible() const { return ringsVisible_; }
    bool flightPlanVisible() const { return flightPlanVisible_; }
    // NdPointerIndex order: VOR 1, VOR 2, ADF, course pointer.
    const std::array<bool, 4>& needlesVisible() const { return needlesVisible_; }
    // The flight plan the next render draws, with its screen positions.
    const FlightPlanTable& flightPlan() const { return plan_; }
    uint32_t planCentre() const { return planCentre_; }

  private:
    void followSharedData();
    // The traffic range from the current range, handed to the tracker.
    void setTrafficRange();
    void publishLoad(bool firstLoad, const char* file);
    void drawCard();
    void drawHeadingWindow();
    void takeFlightPlan();
    void layoutNeedles();
    const ModeGeometry& geometry() const { return settings_.mode(mode_); }

    NdSettings settings_;

    NdMode mode_ = NdMode::Rose;
    float range_ = 40.0f;
    float compassScale_ = 0.0f;
    float trafficRange_ = 40.0f;
    bool ringsVisible_ = false;
    bool flightPlanVisible_ = false;
    std::array<bool, 4> needlesVisible_{};
    gfx::Region compassClip_;

    // What the block showed at the last paint; no mode seen yet at first.
    int32_t lastModeSeen_ = -1;
    float lastRangeSeen_ = 0.0f;

    // The heading window, rebuilt while fullRedraw is set.
    gfx::PointF windowAnchor_{};
    std::array<gfx::PointF, 7> windowOutline_{};
    HeadingLineTimer headingLine_;

    // The render's copy of the module's flight plan and its centre index,
    // taken in paint: the copy runs on the gauge thread, and so does the
    // write-back of the clamped index to the block other gauges read.
    FlightPlanTable plan_;
    uint32_t planCentre_ = 0;

    NavNeedleSet needles_;
    // The ILS scales' spacing and centres, rebuilt while fullRedraw is set.
    DeviationScale ilsVertical_;
    DeviationScale ilsHorizontal_;

    TrafficTracker traffic_;
};

}  // namespace zentra
