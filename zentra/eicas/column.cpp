/*
 * Draws the column instruments: either a solid bar or a stack of blocks, coloured by the danger
 * test, plus an optional frame. Each column's height is clampedOffset times the instrument's
 * scale, measured up from the box's bottom.
 */
#include "zentra/eicas/column.h"

#include <cmath>

#include "zentra/eicas/dial.h"
#include "zentra/eicas/eicas_slots.h"

namespace zentra {

namespace {

int fillSlot(const EicasInstrument& r, double value) {
    return inDanger(r, value) ? kEicasBarDanger : kEicasBarNormal;
}

}  // namespace

int stackBlockCount(const EicasInstrument& r, double value) {
    const double step = double(r.blockSize) + double(r.blockInterval);
    if (!(step > 0)) return 0;
    // Example: block 4, interval 2, offset 50 and scale 1 give 50 / 6, so 8 whole blocks. A zero,
    // negative or NaN step gives none.
    const double blocks = std::trunc(clampedOffset(r, value) * double(r.scale) / step);
    if (!(blocks > 0)) return 0;
    return blocks < kMaxStackBlocks ? int(blocks) : kMaxStackBlocks;
}

void drawBar(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, double value) {
    const float h = float(clampedOffset(r, value) * double(r.scale));
    p.canvas.fillRectangle(p.styles.brush(fillSlot(r, value)), c.x - r.thickness / 2,
                           r.box.y + r.box.height - h, r.thickness, h);
}

void drawBlocks(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, double value) {
    const int count = stackBlockCount(r, value);
    const gfx::Brush* brush = p.styles.brush(fillSlot(r, value));
    const float bottom = r.box.y + r.box.height;
    for (int i = 0; i < count; ++i) {
        // Block i starts i steps above the bottom and reaches blockSize up, leaving the interval
        // empty above it.
        const float edge = bottom - float(i) * (r.blockSize + r.blockInterval);
        p.canvas.fillRectangle(brush, c.x - r.thickness / 2, edge - r.blockSize, r.thickness,
                               r.blockSize);
    }
}

void drawColumnFrame(EicasPaint& p, const EicasInstrument& r, gfx::PointF c, bool off) {
    if (!r.barFrame) return;
    p.canvas.drawRectangle(p.styles.pen(off ? kEicasFrameOff : kEicasFrameNormal),
                           c.x - r.thickness / 2, r.box.y, r.thickness, r.box.height);
}

}  // namespace zentra
