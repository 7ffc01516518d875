/*
 * Gives cairo a drawing context over a host surface record and keeps the host pixels and cairo's
 * pixels in step. context() rebuilds the cairo surface and context only when the host's record
 * (pointer, size, stride or format) changes. It either wraps the host pixels directly or, when
 * cairo cannot use their layout, allocates a separate shadow image of the same size. For a shadow,
 * syncIn copies the host pixels of an area into it before drawing and syncOut copies them back
 * after, each clipped to the surface bounds. sourceSurface makes the same wrap-or-copy choice for
 * surfaces that are read as images.
 */
#include "platform/gfx/detail/raster_target.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/bitmap.h"

namespace platform::gfx::detail {
namespace {

// cairo's own size limit for image surfaces.
constexpr int kMaxSide = 32767;

// Rgb24 maps to cairo's RGB24, which uses 32 bits per pixel with an unused top byte, so 24-bit
// host rows never match cairo's layout. A value outside the three cases gives
// CAIRO_FORMAT_INVALID.
cairo_format_t cairoFormat(host::PixelFormat f) {
    switch (f) {
        case host::PixelFormat::Rgb565:
            return CAIRO_FORMAT_RGB16_565;
        case host::PixelFormat::Rgb24:
            return CAIRO_FORMAT_RGB24;
        case host::PixelFormat::Argb32:
            return CAIRO_FORMAT_ARGB32;
    }
    return CAIRO_FORMAT_INVALID;
}

// cairo can draw in place only when its own stride for the width fits in the host stride, and both
// the stride and the pixel address are multiples of four; 24-bit rows are always shadowed.
bool canWrap(const host::Surface& s) {
    if (s.format == host::PixelFormat::Rgb24) return false;
    const int minStride = cairo_format_stride_for_width(cairoFormat(s.format), s.width);
    return s.stride >= minStride && s.stride % 4 == 0 &&
           reinterpret_cast<uintptr_t>(s.pixels) % 4 == 0;
}

bool sameRecord(const host::Surface& a, const host::Surface& b) {
    return a.pixels == b.pixels && a.width == b.width && a.height == b.height &&
           a.stride == b.stride && a.format == b.format;
}

// Copies rows between the host's pixels and a cairo surface of the matching
// cairo format (24-bit rows become 32-bit xRGB).
void copyRows(const host::Surface& s, cairo_surface_t* cs, const IntRect& r, bool toCairo) {
    uint8_t* data = cairo_image_surface_get_data(cs);
    const int cstride = cairo_image_surface_get_stride(cs);
    const int bpp = Bitmap::bytesPerPixel(s.format);
    for (int y = r.y0; y < r.y1; ++y) {
        uint8_t* hrow = s.pixels + size_t(y) * s.stride;
        uint8_t* crow = data + size_t(y) * cstride;
        // Example: host bytes 10 20 30 become the cairo word 0xFF302010, with the top byte set
        // opaque; going back, the top byte is dropped.
        if (s.format == host::PixelFormat::Rgb24) {
            for (int x = r.x0; x < r.x1; ++x) {
                uint8_t* hp = hrow + size_t(x) * 3;
                uint32_t v;
                if (toCairo) {
                    v = 0xFF000000u | (uint32_t(hp[2]) << 16) | (uint32_t(hp[1]) << 8) | hp[0];
                    std::memcpy(crow + size_t(x) * 4, &v, 4);
                } else {
                    std::memcpy(&v, crow + size_t(x) * 4, 4);
                    hp[0] = uint8_t(v);
                    hp[1] = uint8_t(v >> 8);
                    hp[2] = uint8_t(v >> 16);
                }
            }
        } else {
            // Both sides use the same pixel size, so the span from x0 to x1 is copied as bytes at
            // the same offset in each row.
            const size_t off = size_t(r.x0) * bpp, len = size_t(r.x1 - r.x0) * bpp;
            if (toCairo)
                std::memcpy(crow + off, hrow + off, len);
            else
                std::memcpy(hrow + off, crow + off, len);
        }
    }
}

}  // namespace

cairo_t* RasterTarget::context() {
    if (surface_ == nullptr) return nullptr;
    // An unchanged record reuses the existing context, so the surface is rebuilt only when the
    // host moves, resizes or reformats its pixels.
    if (cr_ != nullptr && sameRecord(*surface_, seen_)) return cr_.get();
    cr_.reset();
    cs_.reset();
    // seen_ is updated even when the new record proves unusable; cr_ stays null then, so the next
    // call tries again.
    seen_ = *surface_;
    // The size check keeps within cairo's limit for image surfaces, so oversized records fail here
    // instead of inside cairo.
    if (!isValidSurface(seen_) || seen_.width > kMaxSide || seen_.height > kMaxSide) return nullptr;
    const cairo_format_t format = cairoFormat(seen_.format);
    shadow_ = !canWrap(seen_);
    SurfacePtr cs(shadow_ ? cairo_image_surface_create(format, seen_.width, seen_.height)
                          : cairo_image_surface_create_for_data(seen_.pixels, format, seen_.width,
                                                                seen_.height, seen_.stride));
    if (cairo_surface_status(cs.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    ContextPtr cr(cairo_create(cs.get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cs_ = std::move(cs);
    cr_ = std::move(cr);
    // The counter advances only when a context is actually built, so a change in generation()
    // means a fresh surface and context.
    ++generation_;
    return cr_.get();
}

void RasterTarget::syncIn(const IntRect& area) {
    if (!shadow_ || cs_ == nullptr) return;
    const IntRect r = area.intersect(bounds());
    if (r.empty()) return;
    // cairo must finish pending drawing before its pixel data is written directly, and must be
    // told afterwards which rectangle changed; otherwise it may keep stale cached data.
    cairo_surface_flush(cs_.get());
    copyRows(seen_, cs_.get(), r, true);
    cairo_surface_mark_dirty_rectangle(cs_.get(), r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

void RasterTarget::syncOut(const IntRect& area) {
    if (cs_ == nullptr) return;
    // The flush runs for wrapped surfaces too, so drawing reaches the host pixels; only a shadow
    // then needs copying back.
    cairo_surface_flush(cs_.get());
    if (!shadow_) return;
    const IntRect r = area.intersect(bounds());
    if (r.empty()) return;
    copyRows(seen_, cs_.get(), r, false);
}

SurfacePtr sourceSurface(const host::Surface& s) {
    if (!isValidSurface(s) || s.width > kMaxSide || s.height > kMaxSide) return nullptr;
    if (canWrap(s)) {
        // cairo does not copy wrapped data: the host pixels must stay alive, with the same layout,
        // while the returned surface is in use.
        SurfacePtr cs(cairo_image_surface_create_for_data(s.pixels, cairoFormat(s.format), s.width,
                                                          s.height, s.stride));
        if (cairo_surface_status(cs.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        return cs;
    }
    SurfacePtr cs(cairo_image_surface_create(cairoFormat(s.format), s.width, s.height));
    if (cairo_surface_status(cs.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // The copy is made once, so later changes to the host pixels do not show in it; mark_dirty
    // tells cairo its data was written outside cairo.
    copyRows(s, cs.get(), {0, 0, s.width, s.height}, true);
    cairo_surface_mark_dirty(cs.get());
    return cs;
}

}  // namespace platform::gfx::detail
