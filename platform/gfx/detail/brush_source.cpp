/*
 * Sets a cairo source from an ARGB colour or from a brush. A solid brush becomes a plain colour.
 * Any other kind is built into a repeating 8 by 8 hatch pattern, made anew on each call.
 */
#include "platform/gfx/detail/brush_source.h"

#include <cstdint>
#include <cstring>

namespace platform::gfx::detail {
namespace {

// One 8 by 8 tile of the hatch, premultiplied as cairo wants it, repeated.
PatternPtr hatchPattern(const HatchBrush& b) {
    const SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    // Flushed before its pixels are written directly and marked dirty afterwards, as cairo
    // requires for direct access.
    cairo_surface_flush(s.get());
    uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    auto premul = [](Argb c) {
        const uint32_t a = alphaOf(c);
        // Premultiplies with rounding: red 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        auto p = [a](uint32_t v) { return (v * a + 127) / 255; };
        return (a << 24) | (p(redOf(c)) << 16) | (p(greenOf(c)) << 8) | p(blueOf(c));
    };
    const uint32_t fore = premul(b.foreColor()), back = premul(b.backColor());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t v = HatchBrush::patternBit(b.style(), x, y) ? fore : back;
            // memcpy stores the value in native byte order, which is how cairo lays out ARGB32
            // pixels.
            std::memcpy(data + size_t(y) * stride + size_t(x) * 4, &v, 4);
        }
    cairo_surface_mark_dirty(s.get());
    PatternPtr p(cairo_pattern_create_for_surface(s.get()));
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p.get(), CAIRO_FILTER_NEAREST);
    return p;
}

}  // namespace

void setColor(cairo_t* cr, Argb c) {
    cairo_set_source_rgba(cr, redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0,
                          alphaOf(c) / 255.0);
}

void setBrush(cairo_t* cr, const Brush& brush) {
    if (brush.kind() == BrushKind::Solid)
        setColor(cr, static_cast<const SolidBrush&>(brush).color());
    else
        cairo_set_source(cr, hatchPattern(static_cast<const HatchBrush&>(brush)).get());
}

}  // namespace platform::gfx::detail
