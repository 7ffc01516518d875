/*
 * Lays the pieces out in wrapping rows, then paints each one as its bitmap file would store it,
 * enlarged by scale, with a caption of id, name, size and depth beneath it. The layout pass runs
 * first, so the sheet's width and height are known before its surface is created.
 */
#include "tools/art/contact_sheet.h"

#include <algorithm>
#include <cstdio>

#include "tools/art/art_image.h"
#include "tools/art/bmp_encoder.h"
#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"

namespace art {
namespace {

constexpr int kMargin = 12;
constexpr int kCaption = 16;
constexpr int kRowWidth = 1100;

// Copies the packed pixels row by row, because a cairo row may be longer than width x 4 bytes.
// Cairo needs the flush before its data is written directly and the mark_dirty afterwards.
SurfacePtr surfaceOf(const ArtImage& image) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height));
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<long>(y) * image.width, image.width,
                    reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride));
    cairo_surface_mark_dirty(s.get());
    return s;
}

struct Placed {
    const ArtPiece* piece;
    int x, y;
};

}  // namespace

bool writeContactSheet(const std::vector<ArtPiece>& pieces, const std::string& pngPath, int scale) {
    // Rows left to right, wrapping at kRowWidth.
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, rowHeight = 0, width = 0;
    for (const ArtPiece& p : pieces) {
        // Each cell is at least 150 px wide to leave room for the caption, and kCaption px taller
        // than the enlarged art.
        const int w = std::max(p.width * scale, 150), h = p.height * scale + kCaption;
        // Wraps only when the row already holds a piece, so a piece wider than kRowWidth sits
        // alone on its row rather than leaving an empty row above it.
        if (x > kMargin && x + w > kRowWidth) x = kMargin, y += rowHeight + kMargin, rowHeight = 0;
        placed.push_back({&p, x, y});
        x += w + kMargin;
        // x already includes the trailing margin, so the widest row end also supplies the
        // right-hand margin.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, h);
    }
    // One 100x50 piece at scale 2 gives a sheet of 12 + 200 + 12 = 224 by 12 + 116 + 12 = 140
    // pixels.
    const int height = y + rowHeight + kMargin;

    const SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    const ContextPtr cr(cairo_create(sheet.get()));
    applyTextOptions(cr.get());
    cairo_set_source_rgb(cr.get(), 0.42, 0.44, 0.46);
    cairo_paint(cr.get());
    for (const Placed& at : placed) {
        const ArtPiece& p = *at.piece;
        const SurfacePtr art = surfaceOf(storedImage(renderPiece(p), p.depth));
        cairo_save(cr.get());
        cairo_translate(cr.get(), at.x, at.y);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), art.get(), 0, 0);
        // Nearest-neighbour sampling keeps each stored pixel a sharp scale x scale square.
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
        char caption[160];
        std::snprintf(caption, sizeof caption, "%d %s %dx%d %d-bit", p.id, p.name, p.width,
                      p.height, static_cast<int>(p.depth));
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        useFace(cr.get(), Face::Legend, 11);
        // The caption baseline is 12 px below the art, inside the kCaption band.
        cairo_move_to(cr.get(), at.x, at.y + p.height * scale + 12);
        cairo_show_text(cr.get(), caption);
    }
    cairo_surface_flush(sheet.get());
    return cairo_surface_write_to_png(sheet.get(), pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
