// The kit's shared pieces where a fault would show on a panel: legends that
// do not fit their key, a lever in the wrong position.
#include <gtest/gtest.h>

#include "tools/art/art_image.h"
#include "tools/art/kit/key_cap.h"
#include "tools/art/kit/toggle_switch.h"

namespace art {
namespace {

int luminance(uint32_t c) {
    return (299 * int(c >> 16 & 0xFF) + 587 * int(c >> 8 & 0xFF) + 114 * int(c & 0xFF)) / 1000;
}

// Bright pixels of the image inside the columns [x0, x1) and rows [y0, y1).
int brightIn(const ArtImage& img, int x0, int x1, int y0, int y1, int threshold = 170) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (luminance(img.pixels[static_cast<size_t>(y) * img.width + x]) > threshold) ++n;
    return n;
}

// A 26 x 25 key in a 40 x 40 picture at (7, 8).
KeyCap currentCap;
void drawCurrentCap(cairo_t* cr, int, int) { drawKeyCap(cr, 7, 8, 26, 25, currentCap); }

TEST(KeyCap, LegendsShrinkToStayOnTheCapFace) {
    const KeyCap caps[] = {{"ENTER", ""}, {"T-ILS", "1"}, {"A-CAL", "9"}, {"CLR", ""}};
    for (const KeyCap& cap : caps) {
        SCOPED_TRACE(cap.legend);
        currentCap = cap;
        const ArtImage img = renderPiece({1, "cap", 40, 40, BitDepth::TwentyFour, drawCurrentCap});
        // The legend is there, and neither on the cap's rim nor outside its box.
        EXPECT_GT(brightIn(img, 10, 30, 11, 30), 8);
        EXPECT_EQ(brightIn(img, 0, 40, 0, 8), 0);
        EXPECT_EQ(brightIn(img, 0, 9, 0, 40), 0);
        EXPECT_EQ(brightIn(img, 31, 40, 0, 40), 0);
        EXPECT_EQ(brightIn(img, 0, 40, 32, 40), 0);
    }
}

void drawOn(cairo_t* cr, int w, int h) { drawGuardedToggle(cr, w, h, {true}); }
void drawOff(cairo_t* cr, int w, int h) { drawGuardedToggle(cr, w, h, {false}); }

TEST(GuardedToggle, LeverPointsToItsPosition) {
    for (const auto& [w, h] : {std::pair{27, 47}, std::pair{30, 34}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const ArtImage on = renderPiece({1, "on", w, h, BitDepth::TwentyFour, drawOn});
        const ArtImage off = renderPiece({1, "off", w, h, BitDepth::TwentyFour, drawOff});
        // Chrome between the guard rails, above or below the nut; labels excluded.
        const int x0 = w / 3, x1 = w - w / 3, labels = h / 5;
        const int nut = h / 2;
        EXPECT_GT(brightIn(on, x0, x1, labels, nut - 3, 200),
                  3 * brightIn(on, x0, x1, nut + 3, h - labels, 200) + 1);
        EXPECT_GT(brightIn(off, x0, x1, nut + 3, h - labels, 200),
                  3 * brightIn(off, x0, x1, labels, nut - 3, 200) + 1);
    }
}

}  // namespace
}  // namespace art
