#include "zentra/nd/nd_display.h"

#include <cmath>

#include "platform/gfx/graphics_path.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/nd/nd_styles.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/shared_data.h"

namespace zentra {

namespace {

// Module-wide: set until the first configuration load of the process ends.
bool gFirstLoad = true;

constexpr float kRangeLeftToBlock = -1.0f;
constexpr float kFallbackRange = 40.0f;

}  // namespace

void markNdFirstLoad() { gFirstLoad = true; }

NdDisplay::NdDisplay(host::GaugeHeader* header)
    : InstrumentDisplay(header, DisplayType::Nd, kNdStyleSlots, kNdFontSlots) {
    // A new ND starts without a plan until the next copy fills it.
    flightPlanTable().count = 0;
    traffic_.setRange(trafficRange_);
}

void NdDisplay::setTrafficRange() {
    trafficRange_ = trafficRange(settings_.traffic, range_);
    traffic_.setRange(trafficRange_);
}

void NdDisplay::loadSettings(const char* file) {
    DisplayBase::loadSettings(file);
    space_.sizeX = frame_.sizeX;
    space_.sizeY = frame_.sizeY;
    // A reload starts from the defaults: keys the new text skips do not keep
    // the old text's values.
    settings_ = NdSettings{};
    loadNdStyles(file, sectionName_, settings_, styles_);
    refreshStyles();
    readNdRotatingNumbers(file, sectionName_, settings_);
    loadNdFonts(file, sectionName_, fonts_);
    rebuildFonts();
    readNdApIndexKeys(file, sectionName_, settings_);
    publishLoad(gFirstLoad, file);
    configured_ = true;
    fullRedraw_ = true;
    gFirstLoad = false;
}

void NdDisplay::publishLoad(bool firstLoad, const char* file) {
    host::SharedData* block = getSharedData();
    // Only the first load of a process sets the view; later loads keep the
    // mode and range the block has given since.
    if (firstLoad) {
        const NdInitialView view = readNdInitialView(file, sectionName_);
        mode_ = view.mode;
        range_ = view.range;
        // A range that is no distance would put the compass scale at
        // infinity: it counts as the fallback range.
        if (range_ != kRangeLeftToBlock && !(std::isfinite(range_) && range_ > 0)) {
            range_ = kFallbackRange;
        }
        if (range_ != kRangeLeftToBlock && block != nullptr) {
            block->ndMode = int32_t(mode_);
            block->ndRange = range_;
        }
    }
    readNdLayoutKeys(file, sectionName_, settings_);
    needlesVisible_.fill(settings_.navNeedlesVisible);
    if (range_ != kRangeLeftToBlock && block != nullptr) {
        const int32_t v = settings_.navNeedlesVisible ? 1 : 0;
        block->ndVor1 = v;
        block->ndCourse = v;
        block->ndVor2 = v;
        block->ndAdf = v;
    }
    if (range_ == kRangeLeftToBlock) range_ = kFallbackRange;
    ringsVisible_ = true;
    flightPlanVisible_ = settings_.flightPlan.visible;
    if (block != nullptr) {
        block->ndFlightPlan = flightPlanVisible_ ? 1 : 0;
        block->ndRangeRings = 1;
    }
}

void NdDisplay::refreshStyles() { styles_.refreshStyles(brightness_); }

void NdDisplay::applyBrightness(int slot, bool updateLive) {
    styles_.applyBrightness(slot, brightness_, updateLive);
}

void NdDisplay::rebuildStyleObjects() { styles_.rebuildStyleObjects(); }

void NdDisplay::rebuildFonts() { fonts_.rebuildFonts(); }

void NdDisplay::publishBrightness() { publishSharedBrightness(); }

void NdDisplay::takeSharedRange() {
    const host::SharedData* block = getSharedData();
    if (block == nullptr) return;
    // Only a distance is taken: 0, a negative or a non-number range would
    // give the compass an infinite or meaningless scale.
    const float r = block->ndRange;
    if (std::isfinite(r) && r > 0) range_ = r;
}

void NdDisplay::followSharedData() {
    host::SharedData* block = getSharedData();
    if (block == nullptr) return;
    takeSharedBrightness();
    const int32_t m = block->ndMode;
    if (m != lastModeSeen_) {
        const bool refused =
            !isNdMode(m) || (NdMode(m) == NdMode::Plan && !settings_.planModeAvailable);
        if (refused) {
            // The selector is set back to what the display shows.
            block->ndMode = int32_t(mode_);
            lastModeSeen_ = int32_t(mode_);
        } else {
            mode_ = NdMode(m);
            fullRedraw_ = true;
            lastModeSeen_ = m;
        }
    }
    if (fullRedraw_ || block->ndRange != lastRangeSeen_) {
        takeSharedRange();
        setTrafficRange();
        lastRangeSeen_ = block->ndRange;
    }
    needlesVisible_[kPointerVor1] = block->ndVor1 != 0;
    needlesVisible_[kPointerVor2] = block->ndVor2 != 0;
    needlesVisible_[kPointerAdf] = block->ndAdf != 0;
    needlesVisible_[kPointerCourse] = block->ndCourse != 0;
    flightPlanVisible_ = block->ndFlightPlan != 0;
    ringsVisible_ = block->ndRangeRings != 0;
}

void NdDisplay::paint() {
    // What the render reads changes only between renders.
    waitForRender();
    followSharedData();
    takeFlightPlan();
    DisplayBase::paint();
}

void NdDisplay::clearBackground() {
    Canvas& c = paintCanvas();
    if (c.graphics() != nullptr) c.clear(styles_.style(kNdBackground).colorInUse);
}

void NdDisplay::layoutRegions() {
    Canvas& c = paintCanvas();
    if (c.graphics() == nullptr) return;
    space_.pixelWidth = paintWidth();
    space_.pixelHeight = paintHeight();
    space_.apply(c);
    rebuildFonts();
    const float r = geometry().radius;
    gfx::GraphicsPath disc;
    disc.addEllipse(-r, -r, 2 * r, 2 * r);
    compassClip_ = gfx::Region(disc);
    if (settings_.traffic.display) setTrafficRange();
}

void NdDisplay::renderInstrument() {
    Canvas& c = paintCanvas();
    if (c.graphics() == nullptr) return;
    // Every picture starts from the background colour.
    clearBackground();
    format_.setAlignment(gfx::StringAlignment::Center);
    drawCompass();
    drawWind();
    drawIlsScales();
    updateInfoFields();
    drawInfoFields();
    drawUserMessages();
}

}  // namespace zentra
