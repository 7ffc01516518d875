#include <algorithm>
#include <cmath>

#include "simhost/element_drawing.h"

namespace simhost {
namespace {

// How far the bitmap slides behind its window for a value in [lo, hi]: 0 at
// lo, the size difference at hi (a bitmap narrower than its window moves
// across it instead).
double slide(double value, double lo, double hi, int bitmapSize, int windowSize) {
    if (!(hi != lo) || !std::isfinite(value)) return 0.0;
    const double f = std::clamp((value - lo) / (hi - lo), 0.0, 1.0);
    return f * (bitmapSize - windowSize);
}

}  // namespace

// A drum: the bitmap seen through its mask (id + 1), the window, placed at
// the element's position.
void drawMovingImage(ElementPaint& paint, const ElementState& st) {
    const auto* m = reinterpret_cast<const host::MovingImage*>(st.element);
    const platform::gfx::Bitmap* strip = paint.image(st.bitmap, m->header);
    if (!strip || !st.mask) return;
    const double dx = slide(st.values[0], m->minX, m->maxX, strip->width(), st.mask->width);
    const double dy = slide(st.values[1], m->minY, m->maxY, strip->height(), st.mask->height);
    platform::gfx::Matrix place;
    place.translate(float(m->header.position.x - dx), float(m->header.position.y - dy));
    paint.drawImageThroughMask(*st.mask, m->header.position, *strip, place);
}

}  // namespace simhost
