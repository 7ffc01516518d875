/*
 * Runs drawing on the target's cairo context inside the device clip, and offers shortcuts that
 * write target pixels directly. paint applies the clip, syncs the touched area in, groups the
 * drawing when the clip is a mask, lends clip shapes, and resets the path and matrix around the
 * caller's draw before masking and syncing out. copyDirect and drawTurnedDirect flush cairo, write
 * the pixels themselves and mark the region dirty; they return false when the caller must draw
 * through cairo instead.
 */
#include "platform/gfx/detail/raster_painter.h"

#include <cstdint>
#include <vector>

#include "platform/gfx/detail/brush_source.h"
#include "platform/gfx/detail/direct_copy.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/pixel_over.h"
#include "platform/gfx/turned_image.h"

namespace platform::gfx::detail {

void RasterPainter::paint(const RectF& deviceBounds, const NodePtr& clip,
                          const std::optional<RectF>& clipBounds,
                          const std::function<void(cairo_t*)>& draw) {
    cairo_t* cr = target_.context();
    if (cr == nullptr) return;
    const DeviceClip::Mode mode = clip_.apply(cr, target_, clip, clipBounds);
    // An empty clip draws nothing and syncs nothing.
    if (mode == DeviceClip::Mode::Empty) return;
    // Only the part of the bounds inside the clip rectangle is synced in and out.
    const IntRect area = toIntRect(deviceBounds).intersect(clip_.rect());
    if (area.empty()) return;
    target_.syncIn(area);
    // Mask clips draw into a group that is composited through the mask below.
    if (mode == DeviceClip::Mode::Mask) cairo_push_group(cr);
    ClippedShapes* shapes =
        mode == DeviceClip::Mode::Direct && fastPaths().clipShapes ? clip_.shapes() : nullptr;
    if (shapes != nullptr) shapes->lend(cr, area);
    // The path and matrix are reset before and after, so draw starts in device space and leaves
    // nothing behind for the next call.
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    draw(cr);
    if (shapes != nullptr) ClippedShapes::endLoan(cr);
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    if (mode == DeviceClip::Mode::Mask) {
        cairo_pop_group_to_source(cr);
        cairo_mask_surface(cr, clip_.mask(), 0, 0);
    }
    target_.syncOut(area);
}

bool RasterPainter::copyDirect(const host::Surface& image, int x, int y) {
    cairo_t* cr = target_.context();
    if (cr == nullptr) return false;
    host::Surface& px = target_.pixels();
    if (!directCopyFormats(image.format, px.format)) return false;
    // The 64-bit sums cannot overflow when x plus the width is checked.
    if (x < 0 || y < 0 || int64_t(x) + image.width > px.width ||
        int64_t(y) + image.height > px.height)
        return false;
    // An image sharing the target's memory is left to cairo.
    const uint8_t* imageEnd = image.pixels + size_t(image.stride) * image.height;
    const uint8_t* targetEnd = px.pixels + size_t(px.stride) * px.height;
    // The two byte ranges overlap exactly when each starts before the other ends.
    if (image.pixels < targetEnd && px.pixels < imageEnd) return false;
    cairo_surface_t* cs = cairo_get_target(cr);
    // Flushing lands cairo's pending drawing before the raw write; marking the rectangle dirty
    // afterwards makes cairo read the new pixels.
    cairo_surface_flush(cs);
    copyImageDirect(image, px, x, y);
    // A shadow is filled from the pixels before each call anyway.
    if (!target_.shadowed())
        cairo_surface_mark_dirty_rectangle(cs, x, y, image.width, image.height);
    return true;
}

bool RasterPainter::drawTurnedDirect(const Bitmap& image, const Matrix& toDevice,
                                     const IntRect& area) {
    cairo_t* cr = target_.context();
    // Shadowed targets and non-ARGB32 pixels go through cairo.
    if (cr == nullptr || target_.shadowed()) return false;
    host::Surface& px = target_.pixels();
    if (px.format != host::PixelFormat::Argb32) return false;
    const TurnedImage turned(image, toDevice);
    if (!turned.usable()) return false;
    const IntRect r = area.intersect(target_.bounds())
                          .intersect({turned.x0(), turned.y0(), turned.x1(), turned.y1()});
    // An empty intersection is handled: there is nothing to draw.
    if (r.empty()) return true;
    cairo_surface_t* cs = cairo_get_target(cr);
    cairo_surface_flush(cs);
    std::vector<uint32_t> row(size_t(r.x1 - r.x0));
    for (int y = r.y0; y < r.y1; ++y) {
        turned.row(r.x0, y, r.x1 - r.x0, row.data());
        auto* dst = reinterpret_cast<uint32_t*>(px.pixels + size_t(y) * px.stride) + r.x0;
        // Transparent premultiplied pixels leave the destination unchanged under over, so they are
        // skipped.
        for (size_t k = 0; k < row.size(); ++k)
            if (row[k] != 0) dst[k] = overPixel(dst[k], row[k]);
    }
    cairo_surface_mark_dirty_rectangle(cs, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    return true;
}

bool RasterPainter::clear(Argb color) {
    cairo_t* cr = target_.context();
    if (cr == nullptr) return false;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    // With the clip reset and SOURCE set, every pixel, alpha included, becomes the colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setColor(cr, color);
    cairo_paint(cr);
    cairo_restore(cr);
    // The whole target changed, so all of it is synced out.
    target_.syncOut(target_.bounds());
    return true;
}

void RasterPainter::flush() {
    if (cairo_t* cr = target_.context()) cairo_surface_flush(cairo_get_target(cr));
}

}  // namespace platform::gfx::detail
