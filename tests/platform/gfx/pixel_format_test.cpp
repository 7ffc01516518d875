/*
 * Checks what each host pixel format keeps of a colour, that drawing onto a host-owned surface
 * leaves bytes outside the drawn area alone, which surfaces and pixel coordinates are refused, how
 * alpha is stored and blended, and PNG save and load. Most cases draw on a gfx_test::Canvas, built
 * from a size, a format and a starting colour and read back with at(). The shadow test instead
 * wraps a raw byte buffer in a host::Surface, so it can inspect every byte, row padding included.
 * Tables of cases share one loop body, and SCOPED_TRACE names the case that failed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx_test_util.h"

namespace platform::gfx {
namespace {

using gfx_test::Canvas;

// What a colour becomes once stored in each format.
TEST(PixelFormatTest, ColoursRoundTripThroughEachFormat) {
    // Each case pairs a format with the colour drawn in and the colour expected back. For Rgb565,
    // red 0x12 keeps its top five bits 00010, shifted up and filled from its own top bits to give
    // 0x10, and blue 0x56 becomes 0x52. Green keeps six bits, so 0xFC becomes 0xFF and 0x34 stays
    // 0x34.
    const struct {
        host::PixelFormat format;
        Argb in;
        Argb out;
    } cases[] = {
        {host::PixelFormat::Argb32, 0xFF123456, 0xFF123456},
        {host::PixelFormat::Rgb24, 0xFF123456, 0xFF123456},
        // 5-6-5 keeps the top bits and replicates them downwards.
        {host::PixelFormat::Rgb565, 0xFF123456, 0xFF103452},
        {host::PixelFormat::Rgb565, 0xFFFFFFFF, 0xFFFFFFFF},
        {host::PixelFormat::Rgb565, 0xFF08FC04, 0xFF08FF00},
    };
    // Each case is checked twice: once by filling through Graphics and once by setPixel and
    // getPixel on a 1x1 Bitmap. Both must give c.out.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.format) << " " << std::hex << c.in);
        // The 3x2 fill at (1,1) covers x 1..3 and y 1..2. So (2,2) lies inside it, while (0,0) and
        // (4,1) lie just outside it and must keep the black start colour.
        Canvas canvas(7, 5, c.format, 0xFF000000);
        SolidBrush b(c.in);
        ASSERT_EQ(canvas.g->fillRectangle(&b, 1, 1, 3, 2), Status::Ok);
        EXPECT_EQ(canvas.at(2, 2), c.out);
        EXPECT_EQ(canvas.at(0, 0), 0xFF000000u);
        EXPECT_EQ(canvas.at(4, 1), 0xFF000000u);
        // Set and get agree with what drawing stores.
        Bitmap direct(1, 1, c.format);
        direct.setPixel(0, 0, c.in);
        Argb back = 0;
        direct.getPixel(0, 0, &back);
        EXPECT_EQ(back, c.out);
    }
}

// 24-bit rows (and rows cairo cannot use in place) are drawn through a
// shadow: bytes outside the drawn area, row padding included, stay as they were.
TEST(PixelFormatTest, ShadowedSurfacesKeepUntouchedBytes) {
    // Each stride is longer than width times bytes per pixel, so every row ends in padding. Rgb24
    // at width 5 uses 15 of 17 bytes, Rgb565 at width 3 uses 6 of 7, and Argb32 at width 4 uses 16
    // of 18.
    const struct {
        host::PixelFormat format;
        int width;
        int stride;
    } cases[] = {
        {host::PixelFormat::Rgb24, 5, 17},
        {host::PixelFormat::Rgb565, 3, 7},
        {host::PixelFormat::Argb32, 4, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        const int height = 6;
        // Every byte starts as the marker 0xAB, which the scan below must still find wherever the
        // fill did not reach.
        std::vector<uint8_t> pixels(size_t(c.stride) * height, 0xAB);
        host::Surface s{pixels.data(), c.width, height, c.stride, c.format};
        std::unique_ptr<Graphics> g;
        ASSERT_EQ(Graphics::create(&s, &g), Status::Ok);
        SolidBrush red(0xFFFF0000);
        // The 2x2 fill at (1,2) covers pixels x 1..2 on rows 2..3, which is bytes bpp up to 3*bpp
        // of those rows; the drawn test in the scan encodes the same span.
        g->fillRectangle(&red, 1, 2, 2, 2);
        Argb p = 0;
        ASSERT_EQ(readPixel(s, 1, 2, &p), Status::Ok);
        EXPECT_EQ(p, 0xFFFF0000u);
        ASSERT_EQ(readPixel(s, 2, 3, &p), Status::Ok);
        EXPECT_EQ(p, 0xFFFF0000u);
        const int bpp = Bitmap::bytesPerPixel(c.format);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < c.stride; ++x) {
                const bool drawn = y >= 2 && y < 4 && x >= bpp && x < 3 * bpp;
                if (!drawn) {
                    ASSERT_EQ(pixels[size_t(y) * c.stride + x], 0xAB) << x << "," << y;
                }
            }
        // The host may change its pixels between calls: drawing sees them.
        writePixel(s, 0, 0, 0xFF00FF00);
        g->fillRectangle(&red, 0, 1, 1, 1);
        ASSERT_EQ(readPixel(s, 0, 0, &p), Status::Ok);
        EXPECT_EQ(p, 0xFF00FF00u);
    }
}

// create must answer InvalidParameter for each of these: an Rgb24 row of 8 pixels that needs 24
// bytes but is given a stride of 8, a null pixel pointer, a format value the test expects to be
// refused, a null HDC and a zero-width bitmap.
TEST(PixelFormatTest, BadSurfacesAreRefused) {
    std::vector<uint8_t> px(64);
    std::unique_ptr<Graphics> g;
    host::Surface tooNarrow{px.data(), 8, 2, 8, host::PixelFormat::Rgb24};
    EXPECT_EQ(Graphics::create(&tooNarrow, &g), Status::InvalidParameter);
    host::Surface noPixels{nullptr, 8, 2, 32, host::PixelFormat::Argb32};
    EXPECT_EQ(Graphics::create(&noPixels, &g), Status::InvalidParameter);
    host::Surface badFormat{px.data(), 2, 2, 16, host::PixelFormat(7)};
    EXPECT_EQ(Graphics::create(&badFormat, &g), Status::InvalidParameter);
    EXPECT_EQ(Graphics::create(static_cast<host::HDC>(nullptr), &g), Status::InvalidParameter);
    Bitmap none(0, 5, host::PixelFormat::Argb32);
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(Graphics::create(&none, &g), Status::InvalidParameter);
    Argb c;
    // Pixel access is checked at both ends: x = 2 is one past a 2-wide bitmap, and x = -1 lies
    // before it.
    Bitmap ok(2, 2, host::PixelFormat::Argb32);
    EXPECT_EQ(ok.getPixel(2, 0, &c), Status::InvalidParameter);
    EXPECT_EQ(ok.setPixel(-1, 0, 0), Status::InvalidParameter);
}

// On an Argb32 surface cleared to fully transparent, the half-alpha red is read back with alpha
// 0x80 and red still 0xFF. On an opaque blue Rgb24 surface it blends at 0x80/0xFF, about 0.5,
// giving red about 0x80 and blue about 0xFF times 0.5, which is 0x7F.
TEST(PixelFormatTest, ArgbKeepsAlphaAndBlends) {
    Canvas c(4, 4, host::PixelFormat::Argb32, 0x00000000);
    SolidBrush half(0x80FF0000);
    c.g->fillRectangle(&half, 0, 0, 4, 4);
    const Argb p = c.at(1, 1);
    EXPECT_EQ(alphaOf(p), 0x80);
    EXPECT_EQ(redOf(p), 0xFF);
    Canvas opaque(4, 4, host::PixelFormat::Rgb24, 0xFF0000FF);
    opaque.g->fillRectangle(&half, 0, 0, 4, 4);
    const Argb q = opaque.at(1, 1);
    EXPECT_NEAR(redOf(q), 0x80, 1);
    EXPECT_NEAR(blueOf(q), 0x7F, 1);
}

// In Rgb565 the brush's 0xF8 red and 0xFC green are both stored as 0xFF, so the loaded pixel is
// compared with the stored c.at(3,3), not with the brush colour. Paths under a missing directory
// make both save and load report GenericError.
TEST(PixelFormatTest, PngRoundTrip) {
    Canvas c(8, 8, host::PixelFormat::Rgb565, 0xFF000000);
    SolidBrush b(0xFFF8FC00);
    c.g->fillRectangle(&b, 2, 2, 4, 4);
    const std::string path = std::string(TEST_BINARY_DIR) + "/gfx_png_round_trip.png";
    ASSERT_EQ(savePng(c.bitmap, path), Status::Ok);
    Bitmap back;
    ASSERT_EQ(loadPng(path, &back), Status::Ok);
    Argb p = 0;
    back.getPixel(3, 3, &p);
    EXPECT_EQ(p, c.at(3, 3));
    EXPECT_EQ(savePng(c.bitmap, "/nonexistent-dir/x.png"), Status::GenericError);
    EXPECT_EQ(loadPng("/nonexistent-dir/x.png", &back), Status::GenericError);
}

}  // namespace
}  // namespace platform::gfx
