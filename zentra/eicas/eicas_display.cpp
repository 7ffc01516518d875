/*
 * Drives the EICAS display: loads its settings, styles and fonts, lays out the canvas and message
 * regions, and renders. paint waits for the previous render, takes the shared brightness and
 * copies the message lists before the base class paints. renderInstrument then draws every engine
 * and system instrument, both message boxes, the user messages and the info texts from those
 * copies.
 */
#include "zentra/eicas/eicas_display.h"

#include "zentra/draw/rendering_quality.h"
#include "zentra/eicas/eicas_paint.h"
#include "zentra/eicas/eicas_slots.h"
#include "zentra/eicas/eicas_styles.h"
#include "zentra/eicas/info_texts.h"
#include "zentra/eicas/instrument_painter.h"
#include "zentra/eicas/message_box.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

EicasDisplay::EicasDisplay(host::GaugeHeader* header)
    : InstrumentDisplay(header, DisplayType::Eicas, kEicasStyleSlots, kEicasFontSlots) {}

void EicasDisplay::loadSettings(const char* file) {
    // The base load fills frame_, whose size the coordinate space copies next.
    DisplayBase::loadSettings(file);
    space_.sizeX = frame_.sizeX;
    space_.sizeY = frame_.sizeY;
    // A reload starts from the defaults; the message lists stay.
    settings_ = EicasSettings{};
    // Styles are refreshed for the current brightness, and fonts rebuilt, right after loading, so
    // the objects in use match the new settings.
    loadEicasStyles(file, sectionName_, styles_);
    refreshStyles();
    loadEicasFonts(file, sectionName_, fonts_);
    rebuildFonts();
    readEicasEngineKeys(file, sectionName_, settings_);
    const CeprParameters& c = settings_.cepr;
    // The mapping needs the CEPR limits that were read with the engine keys just above.
    SetCeprMapping(c.n1Idle, c.n1Max, c.eprMin, c.eprMax);
    readEicasSystemKeys(file, sectionName_, settings_);
    readEicasInfoItems(file, sectionName_, settings_.info);
    readUserMessages(file, sectionName_, settings_.userMessages);
    configured_ = true;
    // The next render redraws everything and measures the alert line height again.
    fullRedraw_ = true;
}

void EicasDisplay::refreshStyles() { styles_.refreshStyles(brightness_); }

void EicasDisplay::applyBrightness(int slot, bool updateLive) {
    styles_.applyBrightness(slot, brightness_, updateLive);
}

void EicasDisplay::rebuildStyleObjects() { styles_.rebuildStyleObjects(); }

void EicasDisplay::rebuildFonts() { fonts_.rebuildFonts(); }

void EicasDisplay::publishBrightness() {
    // Without a shared slot the brightness stays local, but the styles are still refreshed.
    if (float* slot = sharedBrightnessSlot()) *slot = brightness_;
    refreshStyles();
}

void EicasDisplay::paint() {
    // What the render reads changes only between renders.
    waitForRender();
    takeSharedBrightness();
    messages_.copyTo(renderMessages_);
    DisplayBase::paint();
}

void EicasDisplay::clearBackground() {
    Canvas& c = paintCanvas();
    if (c.graphics() != nullptr) c.clear(styles_.style(kEicasBackground).colorInUse);
}

void EicasDisplay::layoutRegions() {
    Canvas& c = paintCanvas();
    if (c.graphics() == nullptr) return;
    space_.pixelWidth = paintWidth();
    space_.pixelHeight = paintHeight();
    // Fonts are rebuilt after the space has been applied to the new pixel size.
    space_.apply(c);
    alertRegion_ = gfx::Region(settings_.alertBox);
    statusRegion_ = gfx::Region(settings_.statusBox);
    rebuildFonts();
}

void EicasDisplay::renderInstrument() {
    Canvas& c = paintCanvas();
    if (c.graphics() == nullptr) return;
    clearBackground();
    format_.setAlignment(gfx::StringAlignment::Center);
    format_.setLineAlignment(gfx::StringAlignment::Center);
    applyRenderingQuality(c, frame_.quality, false);
    EicasPaint p{c, styles_, fonts_, settings_, format_, fullRedraw_};

    const int engines = EngineCount();
    for (int i = 0; i < kEicasEngineInstruments; ++i) {
        // Engine instruments get the engine count, while system instruments always get 1.
        drawInstrument(p, settings_.engines[size_t(i)], engineDataSources()[size_t(i)], engines,
                       engineLayouts_[size_t(i)]);
    }
    for (int i = 0; i < kEicasSystemInstruments; ++i) {
        drawInstrument(p, settings_.systems[size_t(i)], systemDataSources()[size_t(i)], 1,
                       systemLayouts_[size_t(i)]);
    }

    // The line height is measured only on a full redraw and reused otherwise. The status box uses
    // the alert box's height too.
    if (fullRedraw_) alertLineHeight_ = measureAlertLineHeight(p);
    drawMessageBox(p, renderMessages_.alerts, settings_.alertBox, alertRegion_, alertLineHeight_);
    drawMessageBox(p, renderMessages_.status, settings_.statusBox, statusRegion_, alertLineHeight_);
    drawUserMessages(c, settings_.userMessages, kEicasMessageSlots, fonts_, styles_, format_);
    drawInfoTexts(p);
}

}  // namespace zentra
