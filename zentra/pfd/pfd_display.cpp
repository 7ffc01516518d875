/*
 * Binds the PFD to the instrument frame. loadSettings resets and rereads every setting group,
 * style table and font table. paint waits for the previous render, then takes brightness, shared
 * selections and flight plan presence. layoutRegions scales the canvas to the logical space and
 * lays out the elements, and renderInstrument clears the canvas and paints them. Each pass builds
 * a PfdPaint bundle holding the canvas, tables, settings, quality, the one shared string format
 * and the Mach selection.
 */
#include "zentra/pfd/pfd_display.h"

#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"
#include "zentra/pfd/pfd_styles.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/shared_data.h"

namespace zentra {

PfdDisplay::PfdDisplay(host::GaugeHeader* header)
    : InstrumentDisplay(header, DisplayType::Pfd, kPfdStyleSlots, kPfdFontSlots) {}

void PfdDisplay::loadSettings(const char* file) {
    DisplayBase::loadSettings(file);
    // The logical space takes its size from frame_ only after the base load has run.
    space_.sizeX = frame_.sizeX;
    space_.sizeY = frame_.sizeY;
    // A reload starts from the defaults: keys the new text skips do not
    // keep the old text's values.
    settings_ = PfdSettings{};
    // Shape keys must come before readPfdGeometry, because readSpeed tests the min and max speed
    // shapes set here to decide whether to read SpeedTapeScaleHeight.
    readPfdShapeKeys(file, sectionName_, settings_);
    loadPfdStyles(file, sectionName_, settings_, styles_);
    refreshStyles();
    loadPfdFonts(file, sectionName_, fonts_);
    rebuildFonts();
    readPfdGeometry(file, sectionName_, settings_);
    readPfdInfoFields(file, sectionName_, settings_.info);
    readUserMessages(file, sectionName_, settings_.userMessages);
    configured_ = true;
    fullRedraw_ = true;
}

void PfdDisplay::refreshStyles() { styles_.refreshStyles(brightness_); }

void PfdDisplay::applyBrightness(int slot, bool updateLive) {
    styles_.applyBrightness(slot, brightness_, updateLive);
}

void PfdDisplay::rebuildStyleObjects() { styles_.rebuildStyleObjects(); }

void PfdDisplay::rebuildFonts() { fonts_.rebuildFonts(); }

void PfdDisplay::publishBrightness() { publishSharedBrightness(); }

void PfdDisplay::takeSharedSelections() {
    // Without a block the last selections stay, marked absent.
    if (const host::SharedData* block = getSharedData()) {
        shared_ = readPfdSharedSelections(block);
    } else {
        shared_.present = false;
    }
}

void PfdDisplay::paint() {
    // What the render reads changes only between renders.
    waitForRender();
    takeSharedBrightness();
    takeSharedSelections();
    // Taken here rather than during rendering, so the info fields see one answer for the whole
    // picture.
    haveFlightPlan_ = flightPlanTable().count > 0;
    DisplayBase::paint();
}

void PfdDisplay::clearBackground() {
    Canvas& c = paintCanvas();
    if (c.graphics() != nullptr) c.clear(styles_.style(kStyleBackground).colorInUse);
}

void PfdDisplay::layoutRegions() {
    Canvas& c = paintCanvas();
    // With no graphics object there is nothing to measure on, so the previous layout stays.
    if (c.graphics() == nullptr) return;
    space_.pixelWidth = paintWidth();
    space_.pixelHeight = paintHeight();
    space_.apply(c);
    PfdPaint p{c, styles_, fonts_, settings_, frame_.quality, format_, shared_.mach};
    elements_.layout(p, space_.sizeX);
    rebuildFonts();
}

void PfdDisplay::renderInstrument() {
    Canvas& c = paintCanvas();
    if (c.graphics() == nullptr) return;
    // Every picture starts from the background colour.
    clearBackground();
    // The format is shared across elements and some set their own alignments, as the marker
    // beacons do. Line alignment is therefore reset at the start of each render rather than
    // inherited from the last one.
    format_.setLineAlignment(gfx::StringAlignment::Center);
    PfdPaint p{c, styles_, fonts_, settings_, frame_.quality, format_, shared_.mach};
    applyRenderingQuality(c, frame_.quality, false);
    elements_.paint(p, shared_, haveFlightPlan_);
}

}  // namespace zentra
