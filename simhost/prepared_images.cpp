/*
 * Prepares gauge bitmaps for drawing and remembers the smaller part of each that shows. get
 * converts a BitmapImage once per image, see-through flag and brightness level, then cuts its
 * visible part into cuts_. visiblePart looks that part up by the bitmap's address. Both maps own
 * their bitmaps and never drop them, so returned pointers last as long as the PreparedImages.
 */
#include "simhost/prepared_images.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/panel_lighting.h"

namespace simhost {

namespace gfx = platform::gfx;

VisiblePart cutVisiblePart(const gfx::Bitmap& whole, std::unique_ptr<gfx::Bitmap>* cut) {
    const int w = whole.width(), h = whole.height();
    // The box starts inverted, so the first non-zero pixel sets all four edges. An x1 still at -1
    // means every pixel is zero. Rows go top down, so the last lit row seen is the bottom one.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(whole.pixels() + size_t(y) * whole.stride());
        for (int x = 0; x < w; ++x) {
            if (row[x] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    if (x1 < 0) return {};
    x0 = std::max(0, x0 - kVisibleMargin);
    y0 = std::max(0, y0 - kVisibleMargin);
    // x1 and y1 become exclusive ends. For example, a 100x100 bitmap lit only at (50,50) gives
    // 47..54 on both axes, a 7x7 part.
    x1 = std::min(w, x1 + 1 + kVisibleMargin);
    y1 = std::min(h, y1 + 1 + kVisibleMargin);
    // Not worth a copy when little would be cut.
    if (int64_t(x1 - x0) * (y1 - y0) * 4 > int64_t(w) * h * 3) return {&whole, 0, 0};
    auto part = std::make_unique<gfx::Bitmap>(x1 - x0, y1 - y0, host::PixelFormat::Argb32);
    if (!part->valid()) return {&whole, 0, 0};
    for (int y = y0; y < y1; ++y) {
        std::memcpy(part->pixels() + size_t(y - y0) * part->stride(),
                    whole.pixels() + size_t(y) * whole.stride() + size_t(x0) * 4,
                    size_t(x1 - x0) * 4);
    }
    *cut = std::move(part);
    return {cut->get(), x0, y0};
}

VisiblePart PreparedImages::visiblePart(const gfx::Bitmap* prepared) {
    if (prepared == nullptr) return {};
    const auto found = cuts_.find(prepared);
    return found == cuts_.end() ? VisiblePart{prepared, 0, 0} : found->second.part;
}

const platform::gfx::Bitmap* PreparedImages::get(const BitmapImage* image, bool seeThrough,
                                                 double brightness) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    const int level = brightnessLevel(brightness);
    // A miss creates an empty slot. A bitmap that fails to be made leaves the slot empty, so the
    // next call tries again.
    auto& slot = cache_[Key{image, seeThrough, level}];
    if (slot) return slot.get();
    auto bmp = std::make_unique<platform::gfx::Bitmap>(image->width, image->height,
                                                       host::PixelFormat::Argb32);
    if (!bmp->valid()) return nullptr;
    for (int y = 0; y < image->height; ++y) {
        const uint32_t* src = image->pixels.data() + static_cast<size_t>(y) * image->width;
        auto* dst =
            reinterpret_cast<uint32_t*>(bmp->pixels() + static_cast<size_t>(y) * bmp->stride());
        for (int x = 0; x < image->width; ++x) {
            const uint32_t p = src[x];
            // A pixel with zero colour bits becomes fully transparent whatever its alpha byte; all
            // others are forced opaque before darkening.
            if (seeThrough && (p & 0xFFFFFFu) == 0) {
                dst[x] = 0;
                continue;
            }
            dst[x] = darkenPixel(p | 0xFF000000u, level);
        }
    }
    slot = std::move(bmp);
    Cut& cut = cuts_[slot.get()];
    cut.part = cutVisiblePart(*slot, &cut.bitmap);
    return slot.get();
}

}  // namespace simhost
