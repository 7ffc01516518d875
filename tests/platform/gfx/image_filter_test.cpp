// The vector rows of the image filter against its plain rows: random
// premultiplied pixels, sample points and steps at every scale that picks
// bilinear or box kernels, the same bytes.
#include "platform/gfx/detail/image_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gfx/fast_paths.h"

namespace platform::gfx::detail {
namespace {

constexpr int kSide = 96;
// Points stay this far inside the image, beyond every kernel's reach.
constexpr int kMargin = 12;

std::vector<uint32_t> randomPixels(std::mt19937& rng) {
    std::vector<uint32_t> px(size_t(kSide) * kSide);
    for (uint32_t& p : px) {
        const uint32_t a = rng() % 4 == 0 ? rng() % 256 : 255;
        auto ch = [&] { return a == 0 ? 0u : uint32_t(rng() % (a + 1)); };
        p = a << 24 | ch() << 16 | ch() << 8 | ch();
    }
    return px;
}

std::vector<uint32_t> row(const host::Surface& image, double shrinkX, double shrinkY, int bits,
                          int32_t x, int32_t y, int32_t dx, int32_t dy, int n) {
    setFastPaths(FastPaths{.vectorBits = bits});
    const ImageFilter filter(image, false, shrinkX, shrinkY);
    setFastPaths(FastPaths{});
    std::vector<uint32_t> out(static_cast<size_t>(n), 0);
    filter.insideRow(x, y, dx, dy, n, out.data());
    return out;
}

TEST(ImageFilter, VectorRowsMatchThePlainRows) {
    std::mt19937 rng(1213);
    auto pixels = randomPixels(rng);
    const host::Surface image{reinterpret_cast<uint8_t*>(pixels.data()), kSide, kSide, kSide * 4,
                              host::PixelFormat::Argb32};
    struct Scale {
        double x, y;
        ImageFilter::Kind kind;
    } scales[] = {
        {1.0, 1.0, ImageFilter::Kind::Bilinear}, {1.2, 0.6, ImageFilter::Kind::Bilinear},
        {2.0, 2.0, ImageFilter::Kind::Box},      {2.0, 2.857, ImageFilter::Kind::Box},
        {1.4, 1.0, ImageFilter::Kind::Box},      {3.7, 5.1, ImageFilter::Kind::Box},
    };
    const int inside = (kSide - 2 * kMargin) * 65536;
    for (const Scale& s : scales) {
        SCOPED_TRACE(testing::Message() << s.x << " x " << s.y);
        ASSERT_EQ(ImageFilter(image, false, s.x, s.y).kind(), s.kind);
        for (int trial = 0; trial < 40; ++trial) {
            const int n = 1 + int(rng() % 60);
            // A start and a step that keep all n points inside the margin.
            const int32_t x0 = kMargin * 65536 + int32_t(rng() % uint32_t(inside));
            const int32_t y0 = kMargin * 65536 + int32_t(rng() % uint32_t(inside));
            const int32_t x1 = kMargin * 65536 + int32_t(rng() % uint32_t(inside));
            const int32_t y1 = kMargin * 65536 + int32_t(rng() % uint32_t(inside));
            const int32_t dx = (x1 - x0) / n, dy = (y1 - y0) / n;
            const auto plain = row(image, s.x, s.y, 0, x0, y0, dx, dy, n);
            EXPECT_EQ(row(image, s.x, s.y, 512, x0, y0, dx, dy, n), plain) << "trial " << trial;
        }
    }
}

}  // namespace
}  // namespace platform::gfx::detail
