/*
 * Draws a static image element: either the picture last taken from its surface, darkened by the
 * panel lighting and blended onto the window picture, or its bitmap placed at the element's
 * position.
 */
#include <algorithm>
#include <cmath>

#include "simhost/element_drawing.h"
#include "simhost/panel_lighting.h"

namespace simhost {
namespace {

// Source over destination; src is premultiplied 0xAARRGGBB.
uint32_t over(uint32_t src, uint32_t dst) {
    // The destination is treated as opaque and the result's alpha is always 255. With alpha 128, a
    // source channel of 100 over 200 gives k = 127 and 100 + (200 * 127 + 127) / 255 = 100 + 100 =
    // 200.
    const uint32_t a = src >> 24;
    if (a == 255) return src | 0xFF000000u;
    // Only fully transparent black leaves the destination as it is; zero alpha with colour still
    // adds that colour.
    if (a == 0 && (src & 0xFFFFFF) == 0) return dst;
    const uint32_t k = 255 - a;
    auto ch = [&](int shift) {
        uint32_t v = ((src >> shift) & 255) + (((dst >> shift) & 255) * k + 127) / 255;
        // The clamp keeps a source channel above its alpha from carrying into the next channel.
        return std::min<uint32_t>(v, 255) << shift;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// The picture the host last took from the image's surface, at its place.
void drawSurface(ElementPaint& paint, const ElementState& st) {
    const SurfaceSlot& s = *st.surface;
    if (s.taken.empty()) return;
    WindowPicture& pic = paint.picture();
    const GaugeInstance& g = paint.gauge();
    const int level = brightnessLevel(elementBrightness(st.element->imageFlags, paint.lighting()));
    const int x = g.x() + st.x, y = g.y() + st.y, w = s.surface.width, h = s.surface.height;
    // The span is clipped to the gauge's rectangle and to the picture, so no pixel outside either
    // is written.
    const int xa = std::max({x, g.x(), 0}), xb = std::min({x + w, g.x() + g.width(), pic.width});
    const int ya = std::max({y, g.y(), 0}), yb = std::min({y + h, g.y() + g.height(), pic.height});
    for (int py = ya; py < yb; ++py) {
        uint32_t* row = pic.pixels.data() + static_cast<size_t>(py) * pic.width;
        const uint32_t* src = s.taken.data() + static_cast<size_t>(py - y) * w;
        for (int px = xa; px < xb; ++px) {
            const uint32_t p = src[px - x];
            // A level of 1000 or more draws the pixel without darkening.
            row[px] = over(level < 1000 ? darkenPixel(p, level) : p, row[px]);
        }
    }
}

}  // namespace

void drawStaticImage(ElementPaint& paint, const ElementState& st) {
    if (st.surface) {
        drawSurface(paint, st);
        return;
    }
    // Erase needs nothing more: every picture is composed afresh.
    platform::gfx::Matrix place;
    place.translate(float(st.element->position.x), float(st.element->position.y));
    paint.drawImage(paint.image(st.bitmap, *st.element), place);
}

}  // namespace simhost
