/*
 * Draws one art piece with Cairo and returns its pixels without alpha. An ARGB32 surface of the
 * piece's size is painted black, text options are set and the piece's draw callback runs. Each row
 * is then copied out with the alpha byte masked off.
 */
#include "tools/art/art_image.h"

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"

namespace art {

ArtImage renderPiece(const ArtPiece& piece) {
    ArtImage image;
    // An empty image for a non-positive size or a missing draw callback; art_main treats empty
    // pixels as a failure to draw.
    if (piece.width <= 0 || piece.height <= 0 || piece.draw == nullptr) return image;
    const SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, piece.width, piece.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return image;
    {
        const ContextPtr cr(cairo_create(surface.get()));
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
        applyTextOptions(cr.get());
        piece.draw(cr.get(), piece.width, piece.height);
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    image.width = piece.width;
    image.height = piece.height;
    image.pixels.resize(static_cast<size_t>(piece.width) * piece.height);
    for (int y = 0; y < piece.height; ++y) {
        // Rows are addressed by Cairo's stride, which can be wider than width × 4 bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // Premultiplied colour is the colour over black: pieces that leave
        // pixels see-through end up black there, the transparent colour.
        for (int x = 0; x < piece.width; ++x)
            image.pixels[static_cast<size_t>(y) * piece.width + x] = row[x] & 0xFFFFFFu;
    }
    return image;
}

}  // namespace art
