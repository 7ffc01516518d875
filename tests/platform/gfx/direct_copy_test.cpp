// The direct copy of a whole image onto a surface against cairo's general
// path: random pixels, odd widths, every format pair the back buffers and
// host surfaces come in, and the cases that must still go through cairo.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/graphics.h"

namespace platform::gfx {
namespace {

using host::PixelFormat;

void fillRandom(Bitmap& b, uint32_t seed) {
    std::mt19937 rng(seed);
    const int rowBytes = b.width() * Bitmap::bytesPerPixel(b.format());
    for (int y = 0; y < b.height(); ++y) {
        uint8_t* row = b.pixels() + size_t(y) * b.stride();
        for (int x = 0; x < rowBytes; ++x) row[x] = uint8_t(rng());
    }
}

// Whole rows, padding included: the copy must not touch bytes past a row.
std::vector<uint8_t> bytes(const Bitmap& b) {
    return {b.pixels(), b.pixels() + size_t(b.stride()) * b.height()};
}

struct Copy {
    PixelFormat image, target;
    int width;
    int x = 0, y = 0;      // where the image goes
    int extra = 0;         // target larger than the image by this on each side
    bool clipped = false;  // a clip cutting the image
    float shift = 0;       // a fractional offset: filtered, not copied
};

// The target's bytes after drawing the image with these fast paths.
std::vector<uint8_t> draw(const Copy& c, const FastPaths& paths) {
    setFastPaths(paths);
    constexpr int kHeight = 5;
    Bitmap image(c.width, kHeight, c.image);
    fillRandom(image, 7);
    Bitmap target(c.width + 2 * c.extra, kHeight + 2 * c.extra, c.target);
    fillRandom(target, 11);
    std::unique_ptr<Graphics> g;
    EXPECT_EQ(Graphics::create(target.surface(), &g), Status::Ok);
    if (c.clipped) {
        EXPECT_EQ(g->setClip(RectF{0, 0, c.width / 2.0f + 1, 3}), Status::Ok);
    }
    EXPECT_EQ(g->drawImage(&image, float(c.x) + c.shift, float(c.y)), Status::Ok);
    g.reset();
    setFastPaths(FastPaths{});
    return bytes(target);
}

std::string name(const Copy& c) {
    const char* f[] = {"565", "rgb24", "argb32"};
    return std::string(f[int(c.image)]) + " onto " + f[int(c.target)] + " width " +
           std::to_string(c.width) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) +
           (c.clipped ? " clipped" : "") + (c.shift != 0 ? " shifted" : "");
}

TEST(DirectCopyTest, CopiesTheSamePixelsAsTheGeneralPath) {
    std::vector<Copy> cases;
    for (PixelFormat image : {PixelFormat::Rgb24, PixelFormat::Rgb565})
        for (PixelFormat target : {PixelFormat::Rgb24, PixelFormat::Argb32})
            for (int width : {1, 3, 17, 18, 33, 1023, 1024})
                cases.push_back({image, target, width});
    // Same format both sides, an offset inside a larger target, and images
    // partly off the target.
    cases.push_back({PixelFormat::Rgb565, PixelFormat::Rgb565, 3});
    cases.push_back({PixelFormat::Rgb565, PixelFormat::Rgb565, 1023, 2, 1, 3});
    cases.push_back({PixelFormat::Rgb24, PixelFormat::Argb32, 1023, 3, 2, 3});
    cases.push_back({PixelFormat::Rgb565, PixelFormat::Rgb24, 18, 1, 2, 3});
    cases.push_back({PixelFormat::Rgb565, PixelFormat::Argb32, 33, 2, 1, 3});
    cases.push_back({PixelFormat::Rgb24, PixelFormat::Rgb24, 3, 5, 1, 3});
    cases.push_back({PixelFormat::Rgb24, PixelFormat::Rgb24, 8, -2, 0});
    // The general path's cases: a clip, a fractional offset, an ARGB image.
    cases.push_back({PixelFormat::Rgb24, PixelFormat::Rgb24, 8, 0, 0, 0, true});
    cases.push_back({PixelFormat::Rgb24, PixelFormat::Argb32, 9, 1, 1, 2, false, 0.5f});
    cases.push_back({PixelFormat::Argb32, PixelFormat::Argb32, 1023});
    // The direct copy with plain rows and with each vector width (those the
    // CPU lacks fall back to narrower ones).
    for (const Copy& c : cases) {
        const std::vector<uint8_t> general = draw(c, FastPaths{.directCopy = false});
        for (int bits : {0, 256, 512}) {
            const std::vector<uint8_t> direct =
                draw(c, FastPaths{.directCopy = true, .vectorBits = bits});
            ASSERT_EQ(direct.size(), general.size());
            size_t i = 0;
            while (i < direct.size() && direct[i] == general[i]) ++i;
            EXPECT_EQ(i, direct.size())
                << name(c) << ", vectors up to " << bits << " bits: first differing byte " << i;
        }
    }
}

TEST(DirectCopyTest, ACopyOntoASurfaceIsSeenByLaterCairoDrawing) {
    // The direct copy writes past cairo: a fill drawn after it must blend
    // with the copied pixels, on a shadowed 24-bit target and a wrapped one.
    for (PixelFormat target : {PixelFormat::Rgb24, PixelFormat::Argb32}) {
        Bitmap image(4, 4, PixelFormat::Rgb24);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) image.setPixel(x, y, 0xFF0000FF);
        Bitmap surface(4, 4, target);
        std::unique_ptr<Graphics> g;
        ASSERT_EQ(Graphics::create(surface.surface(), &g), Status::Ok);
        g->clear(0xFFFFFFFF);
        ASSERT_EQ(g->drawImage(&image, 0, 0), Status::Ok);
        SolidBrush half(0x80FF0000);
        ASSERT_EQ(g->fillRectangle(&half, RectF{0, 0, 2, 4}), Status::Ok);
        g->flush();
        Argb left = 0, right = 0;
        surface.getPixel(0, 0, &left);
        surface.getPixel(3, 0, &right);
        EXPECT_EQ(right, 0xFF0000FFu);
        EXPECT_NEAR(int(left >> 16 & 0xFF), 0x80, 1);
        EXPECT_NEAR(int(left & 0xFF), 0x7F, 1);
    }
}

}  // namespace
}  // namespace platform::gfx
