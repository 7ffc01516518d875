/*
 * Places an instrument's parts from its configured box: centres, radius and value positions. When
 * a value is shown, it also measures the value box with the digit font. The layout records the
 * engine count it was made for, so drawInstrument can tell when it is stale.
 */
#include "zentra/eicas/instrument_layout.h"

#include <algorithm>

#include "zentra/eicas/eicas_slots.h"
#include "zentra/eicas/value_text.h"

namespace zentra {

namespace {

using Type = EicasInstrument::DisplayType;

// Measures the text valueBoxText makes for r, using the digit font and the paint's format. The
// width is scaled to 0.8 for engine instruments and 0.7 for system ones.
void measureValueBox(EicasPaint& p, const EicasInstrument& r, bool perEngine,
                     InstrumentLayout& layout) {
    const std::wstring text = valueBoxText(r);
    gfx::RectF box{};
    p.canvas.measureString(text.c_str(), -1, p.fonts.font(kEicasFontDigits), gfx::PointF{},
                           &p.format, &box);
    layout.valueBoxWidth = box.width * (perEngine ? 0.8f : 0.7f);
    layout.valueBoxHeight = box.height;
}

}  // namespace

void layoutInstrument(EicasPaint& p, const EicasInstrument& r, bool perEngine, int n,
                      InstrumentLayout& layout) {
    layout.engines = n;
    const ConfigBox& b = r.box;
    const float middleY = b.y + b.height / 2;
    // The count is clamped to 0..kEngineSlots so the centre arrays are never overrun; zero engines
    // give no cells.
    const int cells = perEngine ? std::clamp(n, 0, kEngineSlots) : 1;
    if (perEngine) {
        // Cells split the box evenly: a 400-wide box with 4 engines has 100-wide cells centred at
        // x+50, x+150, x+250 and x+350.
        const float cellWidth = cells > 0 ? b.width / float(cells) : 0.0f;
        for (int k = 0; k < cells; ++k) {
            layout.centres[size_t(k)] = {b.x + (float(k) + 0.5f) * cellWidth, middleY};
        }
        // Engine dials take half the box height as radius, whatever the cell width.
        layout.radius = b.height / 2;
    } else {
        layout.centres[0] = {b.x + b.width / 2, middleY};
        layout.radius = std::min(b.width, b.height) / 2;
    }
    if (!r.valueDisplayed) return;
    measureValueBox(p, r, perEngine, layout);
    for (int k = 0; k < cells; ++k) {
        gfx::PointF& at = layout.valuePositions[size_t(k)];
        if (r.displayType == Type::Text) {
            // The first engine's value against the box's left edge, the last
            // one's against its right edge.
            const float spacing = perEngine && cells >= 2
                                      ? (b.width - layout.valueBoxWidth) / float(cells - 1)
                                      : 0.0f;
            at = {b.x + layout.valueBoxWidth / 2 + float(k) * spacing, middleY};
        } else {
            // Every other type puts the value at its cell centre plus ValueOffset.
            const gfx::PointF c = layout.centres[size_t(k)];
            at = {c.x + r.valueOffset.x, c.y + r.valueOffset.y};
        }
    }
}

}  // namespace zentra
