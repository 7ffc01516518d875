#pragma once
// One premultiplied 32-bit pixel composed over another (both 0xAARRGGBB),
// rounded as cairo's compositor rounds: exact division by 255.
#include <cstdint>

namespace platform::gfx {

inline uint32_t overPixel(uint32_t dst, uint32_t src) {
    const uint32_t keep = 255 - (src >> 24);
    if (keep == 0 || dst == 0) return src;
    if (src == 0) return dst;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((src >> shift) & 255) + (((dst >> shift) & 255) * keep + 127) / 255;
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

}  // namespace platform::gfx
