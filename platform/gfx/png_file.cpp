/*
 * Writes a host surface or a bitmap to a PNG file through cairo, and reads a PNG back into a new
 * 32-bit ARGB bitmap, reporting each outcome as a Status. Loading assigns to the caller's bitmap
 * only after every step has succeeded.
 */
#include "platform/gfx/png_file.h"

#include <cairo.h>

#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/raster_target.h"

namespace platform::gfx {

// A null source surface from detail::sourceSurface gives InvalidParameter; every cairo write
// failure becomes GenericError.
Status savePng(const host::Surface& surface, const std::string& path) {
    const detail::SurfacePtr src = detail::sourceSurface(surface);
    if (src == nullptr) return Status::InvalidParameter;
    const cairo_status_t s = cairo_surface_write_to_png(src.get(), path.c_str());
    return s == CAIRO_STATUS_SUCCESS ? Status::Ok : Status::GenericError;
}

// Invalid bitmaps are rejected before they reach the surface overload.
Status savePng(const Bitmap& bitmap, const std::string& path) {
    if (!bitmap.valid()) return Status::InvalidParameter;
    return savePng(*bitmap.surface(), path);
}

Status loadPng(const std::string& path, Bitmap* out) {
    if (out == nullptr) return Status::InvalidParameter;
    // Cairo returns an error surface rather than null when loading fails, so the result is checked
    // through its status.
    const detail::SurfacePtr img(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) return Status::GenericError;
    const int w = cairo_image_surface_get_width(img.get());
    const int h = cairo_image_surface_get_height(img.get());
    Bitmap bmp(w, h, host::PixelFormat::Argb32);
    if (!bmp.valid()) return Status::OutOfMemory;
    {
        // Whatever format cairo loaded, paint it into our 32-bit pixels.
        const detail::SurfacePtr dst(cairo_image_surface_create_for_data(
            bmp.pixels(), CAIRO_FORMAT_ARGB32, w, h, bmp.stride()));
        {
            const detail::ContextPtr cr(cairo_create(dst.get()));
            // SOURCE replaces the destination pixels instead of blending over them, so the loaded
            // alpha is copied as it is.
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr.get(), img.get(), 0, 0);
            cairo_paint(cr.get());
        }
        // The context is destroyed before this flush, so the painted pixels are in bmp's buffer
        // before dst is released.
        cairo_surface_flush(dst.get());
    }
    *out = std::move(bmp);
    return Status::Ok;
}

}  // namespace platform::gfx
