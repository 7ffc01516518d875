/*
 * Turns a drawn image into Windows bitmap bytes at 1, 8 or 24 bits per pixel. Both encodeBmp and
 * storedImage go through indexed, which thresholds to a two-colour palette at 1 bit, calls
 * quantize at 8 bits and gives an empty palette at 24. The file and the preview of what it stores
 * therefore share one colour reduction. Rows go out bottom-up, each padded with zeros to a
 * multiple of four bytes.
 */
#include "tools/art/bmp_encoder.h"

#include <cstddef>

#include "tools/art/palette.h"

namespace art {
namespace {

// Little-endian, as the bitmap headers are laid out; put32 writes the low half first.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool isLight(uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Integer luminance with the Rec. 601 weights, compared with half of 255000: pure green gives
    // 587 x 255 = 149685 and is light, pure red gives 299 x 255 = 76245 and is dark.
    return 299 * r + 587 * g + 114 * b >= 128 * 1000;
}

// Palette and indices at 1 and 8 bits; nothing at 24.
IndexedPixels indexed(const ArtImage& image, BitDepth depth) {
    IndexedPixels out;
    if (depth == BitDepth::One) {
        out.palette = {0x000000, 0xFFFFFF};
        for (uint32_t p : image.pixels) out.indices.push_back(isLight(p) ? 1 : 0);
    } else if (depth == BitDepth::Eight) {
        out = quantize(image.pixels);
    }
    return out;
}

}  // namespace

ArtImage storedImage(const ArtImage& image, BitDepth depth) {
    if (depth == BitDepth::TwentyFour) return image;
    const IndexedPixels q = indexed(image, depth);
    ArtImage out = image;
    // Relies on indices holding one entry per pixel, each a valid palette position.
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = q.palette[q.indices[i]];
    return out;
}

std::vector<uint8_t> encodeBmp(const ArtImage& image, BitDepth depth) {
    const int bpp = static_cast<int>(depth);
    const size_t w = static_cast<size_t>(image.width), h = static_cast<size_t>(image.height);
    // Rows are padded to whole 32-bit words: width 10 gives (10 + 31) / 32 x 4 = 4 bytes at 1 bit
    // and (240 + 31) / 32 x 4 = 32 bytes at 24 bits.
    const size_t stride = (w * bpp + 31) / 32 * 4;

    auto [palette, indices] = indexed(image, depth);

    // A 14-byte file header and a 40-byte info header, then four bytes per palette entry; at 24
    // bits the palette is empty, so pixels start at byte 54.
    const uint32_t pixelOffset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
    const uint32_t imageSize = static_cast<uint32_t>(stride * h);
    std::vector<uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(image.width));
    put32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up rows
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bpp));
    put32(out, 0);  // uncompressed
    put32(out, imageSize);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, static_cast<uint32_t>(palette.size()));
    put32(out, 0);
    for (uint32_t c : palette) put32(out, c);  // B, G, R, 0 in memory

    // Counts down from the last image row so that it is stored first; the row-- > 0 test ends
    // after row 0 without the unsigned value wrapping.
    for (size_t row = h; row-- > 0;) {
        const size_t start = out.size();
        // The zero fill both pads the row and lets the 1-bit case set only its white bits.
        out.resize(start + stride, 0);
        uint8_t* dst = out.data() + start;
        for (size_t x = 0; x < w; ++x) {
            const size_t i = row * w + x;
            switch (depth) {
                case BitDepth::One:
                    // The leftmost pixel goes in the most significant bit of its byte.
                    if (indices[i]) dst[x / 8] |= uint8_t(0x80u >> (x % 8));
                    break;
                case BitDepth::Eight:
                    dst[x] = indices[i];
                    break;
                case BitDepth::TwentyFour:
                    dst[3 * x] = uint8_t(image.pixels[i]);
                    dst[3 * x + 1] = uint8_t(image.pixels[i] >> 8);
                    dst[3 * x + 2] = uint8_t(image.pixels[i] >> 16);
                    break;
            }
        }
    }
    return out;
}

}  // namespace art
