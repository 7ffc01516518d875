// Images turned, scaled and moved straight into the surface's pixels against
// cairo's general path: random premultiplied pixels, odd sizes, angles,
// fractional places, shrinking past the box filter's threshold, under a
// clip and onto see-through targets.
#include "platform/gfx/turned_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/graphics.h"

namespace platform::gfx {
namespace {

constexpr int kSide = 90;

// Random premultiplied pixels; `rim` pixels round the edge left clear, as
// the host's cut needles have them.
Bitmap randomImage(int w, int h, int rim, std::mt19937& rng) {
    Bitmap b(w, h, host::PixelFormat::Argb32);
    for (int y = rim; y < h - rim; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(b.pixels() + size_t(y) * b.stride());
        for (int x = rim; x < w - rim; ++x) {
            const uint32_t a = rng() % 3 == 0 ? rng() % 256 : 255;
            auto ch = [&] { return a == 0 ? 0u : uint32_t(rng() % (a + 1)); };
            row[x] = a << 24 | ch() << 16 | ch() << 8 | ch();
        }
    }
    return b;
}

struct Turn {
    int w, h, rim;
    float angle, sx, sy, x, y;
    bool clip, clearTarget;
};

Bitmap drawn(const Bitmap& image, const Turn& t, bool direct) {
    setFastPaths(FastPaths{.directTransform = direct});
    Bitmap target(kSide, kSide, host::PixelFormat::Argb32);
    std::unique_ptr<Graphics> g;
    EXPECT_EQ(Graphics::create(&target, &g), Status::Ok);
    if (!t.clearTarget) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                target.setPixel(x, y, makeArgb(255, uint8_t(x * 2), uint8_t(y * 2), 90));
    }
    if (t.clip) g->setClip(RectF{11, 17, 50, 41});
    g->translateTransform(t.x, t.y);
    g->rotateTransform(t.angle);
    g->scaleTransform(t.sx, t.sy);
    g->drawImage(&image, -t.w / 2.0f, -t.h / 2.0f);
    setFastPaths(FastPaths{});
    return target;
}

// The pixels the image's outline crosses: an opaque white image of its
// size drawn by cairo on black leaves them grey.
std::vector<bool> outlinePixels(const Turn& t) {
    Bitmap white(t.w, t.h, host::PixelFormat::Argb32);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) white.setPixel(x, y, 0xFFFFFFFFu);
    Turn onBlack = t;
    onBlack.clearTarget = true;
    const Bitmap b = drawn(white, onBlack, false);
    std::vector<bool> out(size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            Argb c = 0;
            b.getPixel(x, y, &c);
            out[size_t(y) * kSide + x] = alphaOf(c) != 0 && alphaOf(c) != 255;
        }
    return out;
}

struct Worst {
    int inside = 0, outline = 0;
};

Worst worstDifference(const Bitmap& a, const Bitmap& b, const std::vector<bool>& outline) {
    Worst w;
    for (int y = 0; y < kSide; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(a.pixels() + size_t(y) * a.stride());
        const auto* rb = reinterpret_cast<const uint32_t*>(b.pixels() + size_t(y) * b.stride());
        for (int x = 0; x < kSide; ++x) {
            int& worst = outline[size_t(y) * kSide + x] ? w.outline : w.inside;
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst,
                                 std::abs(int(ra[x] >> shift & 255) - int(rb[x] >> shift & 255)));
        }
    }
    return w;
}

// Inside the outline the filters agree with cairo's to rounding: cairo
// steps its sample points in 16.16 fixed point across a span, we place each
// row's first point afresh, so a point may land one filter phase (1/128
// pixel) away: up to three levels on a full-range edge. On the outline's
// own pixels cairo measures coverage on a sub-pixel grid and we exactly
// along each of its rows: up to twelve levels there, on pixels that are
// partly see-through anyway. Needles cut with a clear margin have nothing
// on their outline.
TEST(TurnedImage, MatchesCairoAtRandomTurnsScalesAndPlaces) {
    std::mt19937 rng(20261213);
    const float scales[] = {1.0f, 1.07f, 1.6f, 0.8f, 0.7f, 0.5f, 0.35f, 0.61f};
    for (int n = 0; n < 160; ++n) {
        Turn t;
        t.w = 3 + int(rng() % 40);
        t.h = 3 + int(rng() % 40);
        t.rim = n % 2 ? 3 : 0;
        t.angle = n % 7 == 0 ? 0.0f : float(rng() % 36000) / 100.0f;
        t.sx = scales[rng() % 8];
        t.sy = n % 3 ? t.sx : scales[rng() % 8];
        t.x = 30 + float(rng() % 3000) / 100.0f;
        t.y = 30 + float(rng() % 3000) / 100.0f;
        t.clip = n % 4 == 1;
        t.clearTarget = n % 5 == 2;
        if (n % 11 == 0) t.x = std::floor(t.x), t.y = std::floor(t.y), t.angle = 0, t.sx = t.sy = 1;
        if (t.w < 2 * t.rim + 1 || t.h < 2 * t.rim + 1) t.rim = 0;
        const Bitmap image = randomImage(t.w, t.h, t.rim, rng);
        const Worst d =
            worstDifference(drawn(image, t, false), drawn(image, t, true), outlinePixels(t));
        SCOPED_TRACE(testing::Message()
                     << n << ": " << t.w << "x" << t.h << " rim " << t.rim << " angle " << t.angle
                     << " scale " << t.sx << " x " << t.sy << " at " << t.x << ", " << t.y);
        EXPECT_LE(d.inside, 3);
        EXPECT_LE(d.outline, t.rim ? 3 : 12);
    }
}

// What the direct path leaves to cairo still draws.
TEST(TurnedImage, SliversAndOtherFormatsAreLeftToCairo) {
    Bitmap sliver(5, 40, host::PixelFormat::Argb32);
    EXPECT_FALSE(TurnedImage(sliver, Matrix(2, 0, 0, 2, 3, 3)).usable());
    Bitmap rgb(20, 20, host::PixelFormat::Rgb24);
    EXPECT_FALSE(TurnedImage(rgb, Matrix(0.5f, 0, 0, 0.5f, 3, 3)).usable());
    Bitmap fine(20, 20, host::PixelFormat::Argb32);
    EXPECT_FALSE(TurnedImage(fine, Matrix(0, 0, 0, 0, 3, 3)).usable());
    EXPECT_FALSE(TurnedImage(fine, Matrix(1, 0, 0, 1, 1e6f, 0)).usable());
    const TurnedImage ok(fine, Matrix(1, 0, 0, 1, 10.5f, 4));
    ASSERT_TRUE(ok.usable());
    EXPECT_EQ(ok.x0(), 9);
    EXPECT_EQ(ok.x1(), 32);
}

}  // namespace
}  // namespace platform::gfx
