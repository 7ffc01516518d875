/*
 * Copies an opaque image onto a host surface row by row, converting 5-6-5 or 24-bit pixels to the
 * target's format. directCopyFormats admits a pair, and rowCopy picks the plain per-row function.
 * For 5-6-5 sources into another format, a vector routine may convert the start of each row, and
 * the plain function finishes it. 5-6-5 widening goes through two 256-entry tables built at static
 * initialization.
 */
#include "platform/gfx/detail/direct_copy.h"

#include <cstring>

#include "platform/gfx/detail/vector_rows.h"
#include "platform/gfx/fast_paths.h"

namespace platform::gfx::detail {

namespace {

using host::PixelFormat;

// 0x00RRGGBB of a 5-6-5 pixel, widened by repeating the high bits as pixman does.
inline uint32_t xrgbOf565(uint32_t v) {
    // Each field's top bits are repeated below it: red 31 becomes 248|7 = 255, and red 16 becomes
    // 128|4 = 132.
    const uint32_t r = v >> 11, g = (v >> 5) & 0x3F, b = v & 0x1F;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// The same split by byte: red and green's high bits come from the high
// byte alone, blue and green's low bits from the low byte, so two small
// tables OR-ed together give the pixel.
struct Tables565 {
    uint32_t high[256], low[256];
    Tables565() {
        for (uint32_t i = 0; i < 256; ++i) {
            high[i] = xrgbOf565(i << 8);
            low[i] = xrgbOf565(i);
        }
    }
};
const Tables565 kTables565;

inline uint32_t xrgbFromTables(uint16_t v) {
    return kTables565.high[v >> 8] | kTables565.low[v & 0xFF];
}

inline uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Rows are converted four pixels at a time: three 32-bit words hold four
// 24-bit pixels (bytes B, G, R in order, little-endian words).
void row565ToRgb24(const uint8_t* __restrict in, uint8_t* __restrict out, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        uint16_t v[4];
        std::memcpy(v, in + 2 * x, 8);
        // Each pixel's top byte is zero, so the shifted neighbours below OR in without overlap.
        // The byte order relies on little-endian stores.
        const uint32_t p0 = xrgbFromTables(v[0]), p1 = xrgbFromTables(v[1]),
                       p2 = xrgbFromTables(v[2]), p3 = xrgbFromTables(v[3]);
        uint8_t* o = out + 3 * x;
        // Word 0 is p0's B, G, R and p1's B; word 1 is p1's G, R and p2's B, G; word 2 is p2's R
        // and p3's B, G, R.
        store32(o, p0 | p1 << 24);
        store32(o + 4, p1 >> 8 | p2 << 16);
        store32(o + 8, p2 >> 16 | p3 << 8);
    }
    // The last zero to three pixels are written byte by byte.
    for (; x < n; ++x) {
        uint16_t v;
        std::memcpy(&v, in + 2 * x, 2);
        const uint32_t p = xrgbFromTables(v);
        out[3 * x] = uint8_t(p);
        out[3 * x + 1] = uint8_t(p >> 8);
        out[3 * x + 2] = uint8_t(p >> 16);
    }
}

void row565ToArgb32(const uint8_t* __restrict in, uint8_t* __restrict out, int n) {
    for (int x = 0; x < n; ++x) {
        uint16_t v;
        std::memcpy(&v, in + 2 * x, 2);
        store32(out + 4 * x, 0xFF000000u | xrgbFromTables(v));
    }
}

void rowRgb24ToArgb32(const uint8_t* __restrict in, uint8_t* __restrict out, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const uint8_t* i = in + 3 * x;
        const uint32_t w0 = load32(i), w1 = load32(i + 4), w2 = load32(i + 8);
        uint8_t* o = out + 4 * x;
        // The inverse of the packing above: the 3-byte pixels are split from three words, and
        // alpha is set opaque.
        store32(o, 0xFF000000u | (w0 & 0xFFFFFFu));
        store32(o + 4, 0xFF000000u | w0 >> 24 | (w1 & 0xFFFFu) << 8);
        store32(o + 8, 0xFF000000u | w1 >> 16 | (w2 & 0xFFu) << 16);
        store32(o + 12, 0xFF000000u | w2 >> 8);
    }
    for (; x < n; ++x) {
        const uint8_t* i = in + 3 * x;
        store32(out + 4 * x, 0xFF000000u | uint32_t(i[2]) << 16 | uint32_t(i[1]) << 8 | i[0]);
    }
}

using RowCopy = void (*)(const uint8_t*, uint8_t*, int);

template <int BytesPerPixel>
void copySameRow(const uint8_t* in, uint8_t* out, int n) {
    std::memcpy(out, in, size_t(n) * BytesPerPixel);
}

RowCopy rowCopy(PixelFormat from, PixelFormat to) {
    // Argb32 images are rejected by directCopyFormats, so an equal pair that is not Rgb24 is
    // 5-6-5.
    if (from == to) return from == PixelFormat::Rgb24 ? &copySameRow<3> : &copySameRow<2>;
    // Rgb24 into 5-6-5 is rejected, so a 24-bit source here goes to Argb32.
    if (from == PixelFormat::Rgb24) return &rowRgb24ToArgb32;
    return to == PixelFormat::Argb32 ? &row565ToArgb32 : &row565ToRgb24;
}

int bytesPer(PixelFormat f) {
    return f == PixelFormat::Argb32 ? 4 : f == PixelFormat::Rgb24 ? 3 : 2;
}

}  // namespace

bool directCopyFormats(PixelFormat image, PixelFormat target) {
    // An ARGB image is blended over the target: not a copy.
    if (image == PixelFormat::Argb32) return false;
    // 565 to 565, to Rgb24 or to Argb32, and Rgb24 to Rgb24 or Argb32, pass; Rgb24 to 565 does
    // not.
    return image == target || target != PixelFormat::Rgb565;
}

void copyImageDirect(const host::Surface& image, host::Surface& target, int x, int y) {
    const int inBytes = bytesPer(image.format), outBytes = bytesPer(target.format);
    // The target's byte offset of column x, the same in every row.
    const size_t offset = size_t(x) * outBytes;
    const RowCopy copy = rowCopy(image.format, target.format);
    const VectorRow vector = image.format == PixelFormat::Rgb565 && target.format != image.format
                                 ? vectorRow565(target.format, fastPaths().vectorBits)
                                 : nullptr;
    for (int row = 0; row < image.height; ++row) {
        const uint8_t* in = image.pixels + size_t(row) * image.stride;
        uint8_t* out = target.pixels + size_t(y + row) * target.stride + offset;
        // The vector routine returns how many leading pixels it converted; the plain copy starts
        // after them and does the whole row when there is none.
        const int done = vector != nullptr ? vector(in, out, image.width) : 0;
        copy(in + size_t(done) * inBytes, out + size_t(done) * outBytes, image.width - done);
    }
}

}  // namespace platform::gfx::detail
