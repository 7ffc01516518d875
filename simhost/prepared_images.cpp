#include "simhost/prepared_images.h"

#include <algorithm>
#include <cmath>

namespace simhost {

const platform::gfx::Bitmap* PreparedImages::get(const BitmapImage* image, bool seeThrough,
                                                 double brightness) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    const int level = static_cast<int>(std::lround(std::clamp(brightness, 0.0, 1.0) * 1000));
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
            if (seeThrough && (p & 0xFFFFFFu) == 0) {
                dst[x] = 0;
                continue;
            }
            auto ch = [&](int shift) {
                return static_cast<uint32_t>(((p >> shift) & 255) * level / 1000) << shift;
            };
            dst[x] = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    }
    slot = std::move(bmp);
    return slot.get();
}

}  // namespace simhost
