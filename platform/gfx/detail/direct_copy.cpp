#include "platform/gfx/detail/direct_copy.h"

#include <cstring>

namespace platform::gfx::detail {

namespace {

using host::PixelFormat;

// 5-6-5 widened by repeating the high bits, as pixman does.
inline void expand565(uint16_t v, uint8_t* r, uint8_t* g, uint8_t* b) {
    const uint8_t r5 = uint8_t(v >> 11), g6 = uint8_t((v >> 5) & 0x3F), b5 = uint8_t(v & 0x1F);
    *r = uint8_t(r5 << 3 | r5 >> 2);
    *g = uint8_t(g6 << 2 | g6 >> 4);
    *b = uint8_t(b5 << 3 | b5 >> 2);
}

void copyRow(const uint8_t* in, PixelFormat from, uint8_t* out, PixelFormat to, int n) {
    if (from == to) {
        std::memcpy(out, in, size_t(n) * (from == PixelFormat::Rgb24 ? 3 : 2));
        return;
    }
    for (int x = 0; x < n; ++x) {
        uint8_t r, g, b;
        if (from == PixelFormat::Rgb24) {
            b = in[3 * x];
            g = in[3 * x + 1];
            r = in[3 * x + 2];
        } else {
            uint16_t v;
            std::memcpy(&v, in + 2 * x, 2);
            expand565(v, &r, &g, &b);
        }
        if (to == PixelFormat::Argb32) {
            const uint32_t v = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
            std::memcpy(out + 4 * x, &v, 4);
        } else {
            out[3 * x] = b;
            out[3 * x + 1] = g;
            out[3 * x + 2] = r;
        }
    }
}

int bytesPer(PixelFormat f) {
    return f == PixelFormat::Argb32 ? 4 : f == PixelFormat::Rgb24 ? 3 : 2;
}

}  // namespace

bool directCopyFormats(PixelFormat image, PixelFormat target) {
    // An ARGB image is blended over the target: not a copy.
    if (image == PixelFormat::Argb32) return false;
    return image == target || target != PixelFormat::Rgb565;
}

void copyImageDirect(const host::Surface& image, host::Surface& target, int x, int y) {
    const size_t offset = size_t(x) * bytesPer(target.format);
    for (int row = 0; row < image.height; ++row) {
        copyRow(image.pixels + size_t(row) * image.stride, image.format,
                target.pixels + size_t(y + row) * target.stride + offset, target.format,
                image.width);
    }
}

}  // namespace platform::gfx::detail
