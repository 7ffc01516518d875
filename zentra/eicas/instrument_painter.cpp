/*
 * Draws one EICAS instrument, for up to kEngineSlots engines or for a single system value.
 * drawInstrument lays the instrument out again when a full redraw is due or the engine count has
 * changed. It then reads each value and running state from the snapshot and hands off by display
 * type to the dial or column painters. Values, label and legend are drawn last. Parts overlap by
 * draw order, so the dial draws each part across all engines before starting the next.
 */
#include "zentra/eicas/instrument_painter.h"

#include <algorithm>

#include "zentra/eicas/column.h"
#include "zentra/eicas/dial.h"
#include "zentra/eicas/eicas_slots.h"
#include "zentra/eicas/value_text.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

using Type = EicasInstrument::DisplayType;

// One engine's reading; running is always true for a system instrument.
struct Reading {
    double value = 0.0;
    bool running = true;
    bool off = false;  // not running, and engine-off drawing is on
};

void drawDial(EicasPaint& p, const EicasInstrument& r, const InstrumentLayout& l,
              const Reading* readings, int count) {
    const float radius = l.radius;
    for (int k = 0; k < count; ++k) {
        if (!readings[k].off) drawSector(p, r, l.centres[size_t(k)], radius, readings[k].value);
    }
    for (int k = 0; k < count; ++k) {
        if (r.displayType == Type::Quadrant) {
            drawArcs(p, r, l.centres[size_t(k)], radius, readings[k].off);
        }
        if (!readings[k].off) drawTicks(p, r, l.centres[size_t(k)], radius);
    }
    if (r.displayType != Type::Quadrant) return;
    for (int k = 0; k < count; ++k) {
        if (!readings[k].off) drawNeedle(p, r, l.centres[size_t(k)], radius, readings[k].value);
    }
}

// Engine columns draw their frame over the fill; a system column under it.
void drawColumns(EicasPaint& p, const EicasInstrument& r, const InstrumentLayout& l,
                 const Reading* readings, int count, bool perEngine) {
    // Bars fill continuously and stacks in blocks; both painters take the same arguments.
    const auto fill = r.displayType == Type::Bar ? &drawBar : &drawBlocks;
    for (int k = 0; k < count; ++k) {
        const gfx::PointF c = l.centres[size_t(k)];
        if (!perEngine) drawColumnFrame(p, r, c, readings[k].off);
        fill(p, r, c, readings[k].value);
        if (perEngine) drawColumnFrame(p, r, c, readings[k].off);
    }
}

void drawBoxText(EicasPaint& p, const std::wstring& text, const EicasInstrument& r,
                 gfx::PointF offset, int font, int style) {
    if (text.empty()) return;
    // The text is placed at the box origin plus the offset and aligned by whatever the paint's
    // format holds at that moment.
    p.canvas.drawString(text.c_str(), -1, p.fonts.font(font),
                        gfx::PointF{r.box.x + offset.x, r.box.y + offset.y}, &p.format,
                        p.styles.brush(style));
}

}  // namespace

void drawInstrument(EicasPaint& p, const EicasInstrument& r, const DataSource& source, int n,
                    InstrumentLayout& layout) {
    const bool perEngine = source.perEngine;
    // Uses the same clamp as layoutInstrument, so the layout's engine count can be compared
    // against this count.
    const int count = perEngine ? std::clamp(n, 0, kEngineSlots) : 1;
    // A NONE instrument is never laid out, so its layout keeps engines at -1.
    if (r.displayType != Type::None && (p.fullRedraw || layout.engines != count)) {
        layoutInstrument(p, r, perEngine, count, layout);
    }
    // Only the first count readings are filled, and the painters read no further than that.
    Reading readings[kEngineSlots];
    for (int k = 0; k < count; ++k) {
        Reading& reading = readings[k];
        reading.value = dataSourceValue(source, p.settings.units, k);
        reading.running = !perEngine || EngineRunning(k);
        // A reading is off only when its engine has stopped and EngineOffManaged is set.
        reading.off = !reading.running && p.settings.engineOffManaged;
    }
    switch (r.displayType) {
        case Type::Quadrant:
        case Type::Ring:
            drawDial(p, r, layout, readings, count);
            break;
        case Type::Bar:
        case Type::Stack:
            drawColumns(p, r, layout, readings, count, perEngine);
            break;
        default:
            break;
    }
    // A NONE instrument has no place for its value.
    if (r.valueDisplayed && r.displayType != Type::None) {
        for (int k = 0; k < count; ++k) {
            // The value text gets the running flag even when engine-off drawing is disabled, while
            // the painters above take the off flag.
            drawValueText(p, r, layout, k, readings[k].value, readings[k].running);
        }
    }
    // Label and legend are drawn once per instrument, after everything else and so on top of it.
    drawBoxText(p, r.label, r, r.labelOffset, kEicasFontLabels, kEicasLabel);
    drawBoxText(p, r.legend, r, r.legendOffset, kEicasFontLegends, kEicasLegend);
}

}  // namespace zentra
