/*
 * Checks the art encoder by decoding its BMP output with the host's reader and comparing it to
 * storedImage, the picture after reduction to the given depth. It also checks the depth written in
 * the header, the one-bit threshold, and that quantize keeps black exclusive and small colour sets
 * exact.
 */
#include "tools/art/bmp_encoder.h"

#include <gtest/gtest.h>

#include "simhost/bitmap_image.h"
#include "tools/art/palette.h"

namespace art {
namespace {

// A picture with every pixel different, so row order, padding and channel
// order all show.
ArtImage gradient(int w, int h) {
    ArtImage img{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.pixels.push_back(uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 |
                                 uint32_t((x + y) * 11 % 256));
    return img;
}

// A BMP file stores its bit count at offset 28, which is the 14-byte file header plus 14 bytes
// into the info header, least significant byte first.
int bitsPerPixel(const std::vector<uint8_t>& bmp) { return bmp[28] | bmp[29] << 8; }

// Widths that end rows mid-byte and mid-word at every depth.
TEST(BmpEncoder, RoundTripsThroughTheHostReaderAtEveryDepthAndOddWidth) {
    for (BitDepth depth : {BitDepth::One, BitDepth::Eight, BitDepth::TwentyFour}) {
        for (int w : {1, 3, 7, 9, 13}) {
            SCOPED_TRACE(testing::Message() << "depth " << int(depth) << " width " << w);
            const ArtImage img = gradient(w, 5);
            const std::vector<uint8_t> bmp = encodeBmp(img, depth);
            // This passes only when each BitDepth's value equals the bit count written in the
            // header.
            EXPECT_EQ(bitsPerPixel(bmp), int(depth));
            const auto decoded = simhost::decodeBitmap(bmp.data(), bmp.size());
            ASSERT_TRUE(decoded);
            ASSERT_EQ(decoded->width, w);
            ASSERT_EQ(decoded->height, 5);
            const ArtImage stored = storedImage(img, depth);
            for (size_t i = 0; i < stored.pixels.size(); ++i)
                ASSERT_EQ(decoded->pixels[i] & 0xFFFFFFu, stored.pixels[i]) << "pixel " << i;
        }
    }
}

TEST(BmpEncoder, OneBitSplitsAtHalfLuminance) {
    // 0x7F7F7F and 0x808080 sit one step on either side of the middle.
    const ArtImage img{4, 1, {0x000000, 0x7F7F7F, 0x808080, 0xFFFFFF}};
    EXPECT_EQ(storedImage(img, BitDepth::One).pixels,
              (std::vector<uint32_t>{0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF}));
}

// Black is the host's transparent colour: it must survive quantizing
// exactly, and no other shade may fall onto it.
TEST(Palette, KeepsBlackApartFromDarkShades) {
    std::vector<uint32_t> pixels = {0x000000, 0x010101, 0x000100, 0x020000};
    for (uint32_t i = 0; i < 2000; ++i)
        pixels.push_back(((i * 2654435761u) & 0xFFFFFFu) | 0x404040u);
    const IndexedPixels q = quantize(pixels);
    ASSERT_LE(q.palette.size(), 256u);
    ASSERT_EQ(q.indices.size(), pixels.size());
    // Pixel 0 is pure black and must map to exactly 0; pixels 1 to 3 differ from black by one or
    // two steps and must not.
    EXPECT_EQ(q.palette[q.indices[0]], 0u);
    for (size_t i = 1; i < pixels.size(); ++i)
        ASSERT_NE(q.palette[q.indices[i]], 0u) << "pixel " << i << " turned transparent";
}

TEST(Palette, KeepsFewColoursExactly) {
    const std::vector<uint32_t> pixels = {0x102030, 0x000000, 0xFFFFFF, 0x102030, 0x0A0B0C};
    const IndexedPixels q = quantize(pixels);
    // Four distinct colours fit the palette, so each pixel maps back unchanged.
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(q.palette[q.indices[i]], pixels[i]);
}

}  // namespace
}  // namespace art
