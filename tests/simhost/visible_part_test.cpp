// A prepared bitmap cut to its visible part draws what the whole bitmap
// draws, turned and scaled as needles and pointers are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gfx/graphics.h"
#include "simhost/prepared_images.h"

namespace simhost {
namespace {

namespace gfx = platform::gfx;

// A pointer on a large transparent field: an opaque bar, a soft edge of
// half-transparent pixels, and a lone dot far from it.
BitmapImage pointer() {
    BitmapImage img{200, 160, std::vector<uint32_t>(200 * 160, 0)};
    for (int y = 70; y < 78; ++y)
        for (int x = 40; x < 150; ++x) img.pixels[size_t(y) * 200 + x] = 0xFFF0F0F0u;
    for (int x = 40; x < 150; ++x) img.pixels[size_t(78) * 200 + x] = 0xFF202020u;
    img.pixels[size_t(30) * 200 + 120] = 0xFFFF8000u;
    return img;
}

// The window's picture after drawing the bitmap at `at` under the transform.
gfx::Bitmap drawn(const gfx::Bitmap& image, int x, int y, const gfx::Matrix& m) {
    gfx::Bitmap target(260, 260, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> g;
    EXPECT_EQ(gfx::Graphics::createUnrecorded(target.surface(), &g), gfx::Status::Ok);
    g->clear(0xFF203040u);
    g->setTransform(m);
    g->drawImage(&image, float(x), float(y));
    g->flush();
    return target;
}

TEST(VisiblePartTest, DrawsWhatTheWholeBitmapDrawsAtAnyAngleAndScale) {
    PreparedImages images;
    const BitmapImage source = pointer();
    const gfx::Bitmap* whole = images.get(&source, true, 1.0);
    ASSERT_NE(whole, nullptr);
    const VisiblePart part = images.visiblePart(whole);
    ASSERT_NE(part.bitmap, nullptr);
    // The dot and the bar with their margins, not the field.
    EXPECT_EQ(part.x, 40 - kVisibleMargin);
    EXPECT_EQ(part.y, 30 - kVisibleMargin);
    EXPECT_EQ(part.bitmap->width(), 110 + 2 * kVisibleMargin);
    EXPECT_EQ(part.bitmap->height(), 49 + 2 * kVisibleMargin);

    struct Case {
        float angle, scale, dx;
    };
    for (const Case c :
         {Case{0, 1, 0}, Case{0, 1, 0.5f}, Case{37, 1, 0}, Case{-123.4f, 1.07f, 0.3f},
          Case{90, 0.5f, 0}, Case{211, 1.6f, 0.25f}, Case{15, 0.3f, 0}}) {
        gfx::Matrix m;
        m.translate(130 + c.dx, 130);
        m.rotate(c.angle);
        m.scale(c.scale, c.scale);
        m.translate(-100, -80);
        const gfx::Bitmap a = drawn(*whole, 0, 0, m);
        const gfx::Bitmap b = drawn(*part.bitmap, part.x, part.y, m);
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                gfx::Argb pa = 0, pb = 0;
                a.getPixel(x, y, &pa);
                b.getPixel(x, y, &pb);
                for (int shift : {0, 8, 16, 24})
                    worst =
                        std::max(worst, std::abs(int(pa >> shift & 255) - int(pb >> shift & 255)));
            }
        }
        // Rounding of the shifted sample grid only, never a lost edge.
        EXPECT_LE(worst, 2) << "angle " << c.angle << " scale " << c.scale;
    }
}

TEST(VisiblePartTest, NothingVisibleDrawsNothingAndSmallFieldsStayWhole) {
    PreparedImages images;
    const BitmapImage clear{8, 8, std::vector<uint32_t>(64, 0)};
    EXPECT_EQ(images.visiblePart(images.get(&clear, true, 1.0)).bitmap, nullptr);
    // Without transparency black is drawn: the whole bitmap shows.
    const gfx::Bitmap* opaque = images.get(&clear, false, 1.0);
    const VisiblePart whole = images.visiblePart(opaque);
    EXPECT_EQ(whole.bitmap, opaque);
    EXPECT_EQ(whole.x, 0);
    // A bitmap the cache did not make is drawn whole.
    gfx::Bitmap other(4, 4, host::PixelFormat::Argb32);
    EXPECT_EQ(images.visiblePart(&other).bitmap, &other);
}

}  // namespace
}  // namespace simhost
