// The element fixture gauge's art as the pipeline embeds it into a program:
// every declared bitmap at its size and depth, the art agreeing with the
// geometry the host uses, and the same bytes from every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/win32/resources.h"
#include "simhost/bitmap_image.h"
#include "tests/fixtures/element_gauge/element_gauge_layout.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace element_gauge;

// A decoded embedded bitmap, with its bit count read from the header and its raw bytes kept for
// comparison with the program's files.
struct Embedded {
    simhost::BitmapImage image;
    int depth = 0;
    std::string bytes;
};

std::optional<Embedded> embedded(int id) {
    // The address of a static in this file lets moduleOf name the module this test is linked into.
    static const int anchor = 0;
    const auto res =
        platform::win32::findResource(platform::win32::moduleOf(&anchor), id, "BITMAP");
    // Fewer than 30 bytes cannot hold the bit count at offsets 28 and 29, so such a resource
    // counts as missing.
    if (!res || res.size < 30) return std::nullopt;
    auto image = simhost::decodeBitmap(res.data, res.size);
    if (!image) return std::nullopt;
    return Embedded{std::move(*image), res.data[28] | res.data[29] << 8,
                    std::string(reinterpret_cast<const char*>(res.data), res.size)};
}

Embedded mustLoad(const BitmapSpec& bitmap) {
    auto e = embedded(bitmap.id);
    // The failure does not stop the test. The empty Embedded then has width 0, which fails the
    // caller's size ASSERT.
    if (!e) ADD_FAILURE() << "bitmap " << bitmap.id << " is not embedded";
    return e ? *e : Embedded{};
}

uint32_t at(const simhost::BitmapImage& img, int x, int y) {
    return img.pixels[static_cast<size_t>(y) * img.width + x] & 0xFFFFFFu;
}
int red(uint32_t c) { return int(c >> 16 & 0xFF); }
int green(uint32_t c) { return int(c >> 8 & 0xFF); }
int blue(uint32_t c) { return int(c & 0xFF); }
// Integer luminance weights that sum to 1000, so the result runs from 0 to 255 and white gives
// 255.
int luminance(uint32_t c) { return (299 * red(c) + 587 * green(c) + 114 * blue(c)) / 1000; }

// The brightest of the four pixels that meet at the point (x, y).
int brightestAround(const simhost::BitmapImage& img, double x, double y) {
    // The point is rounded to a pixel corner, and the pixels to the left of it and above it make
    // the four. The point must be at least one pixel in from the top and left edges.
    const int px = int(std::lround(x)), py = int(std::lround(y));
    int best = 0;
    for (int dy = -1; dy <= 0; ++dy)
        for (int dx = -1; dx <= 0; ++dx)
            best = std::max(best, luminance(at(img, px + dx, py + dy)));
    return best;
}

TEST(FixtureArt, EveryDeclaredBitmapIsEmbeddedAtItsSizeAndDepth) {
    std::vector<BitmapSpec> declared = {kBackground, kDialFace, kNeedle,
                                        kDrumStrip,  kDrumMask, kSpriteTexture,
                                        kSpriteMask, kSlider,   kStringBackground};
    // The icon pictures share one spec and take consecutive ids from kIcon.id.
    for (int i = 0; i < kIconPictures; ++i)
        declared.push_back({kIcon.id + i, kIcon.width, kIcon.height, kIcon.depth});
    for (const BitmapSpec& bitmap : declared) {
        SCOPED_TRACE(bitmap.id);
        const auto e = embedded(bitmap.id);
        ASSERT_TRUE(e) << "not embedded or not readable";
        EXPECT_EQ(e->image.width, bitmap.width);
        EXPECT_EQ(e->image.height, bitmap.height);
        EXPECT_EQ(e->depth, bitmap.depth);
    }
}

double directionOf(const host::NeedlePoint& p) {
    // Measured clockwise from straight up on screen, where y grows downward; a point to the right
    // of the pivot gives pi/2.
    return std::atan2(p.pt.x - kDialPivot.x, kDialPivot.y - p.pt.y);
}

// Where a needle through the table points at a value between two pairs: the
// directions interpolated (the pairs here lie less than half a turn apart).
std::pair<double, double> facePointBetween(const host::NeedlePoint& a, const host::NeedlePoint& b,
                                           double value) {
    const double t = (value - a.value) / (b.value - a.value);
    double da = directionOf(a), delta = directionOf(b) - da;
    // Wrapping delta into -pi..pi makes the interpolation take the shorter way round.
    if (delta > M_PI) delta -= 2 * M_PI;
    if (delta < -M_PI) delta += 2 * M_PI;
    const double dir = da + t * delta;
    // The radius comes from a alone, so the marks are expected on a's circle. Subtracting the
    // face's position gives coordinates in face-bitmap pixels.
    const double r = std::hypot(a.pt.x - kDialPivot.x, a.pt.y - kDialPivot.y);
    return {kDialPivot.x - kDialFacePosition.x + r * std::sin(dir),
            kDialPivot.y - kDialFacePosition.y - r * std::cos(dir)};
}

TEST(FixtureArt, DialMarksSitWhereTheNeedleTablePoints) {
    const Embedded face = mustLoad(kDialFace);
    ASSERT_EQ(face.image.width, kDialFace.width);
    for (const host::NeedlePoint& p : kDialTable) {
        SCOPED_TRACE(p.value);
        EXPECT_GT(
            brightestAround(face.image, p.pt.x - kDialFacePosition.x, p.pt.y - kDialFacePosition.y),
            180);
    }
    // Between table points: a minor mark every half unit, bare face between them.
    for (int i = 0; i + 1 < kDialTableCount; ++i) {
        const auto& a = kDialTable[i];
        const auto& b = kDialTable[i + 1];
        // With a at 0 and b at 2, marks are checked at 0.5, 1.0 and 1.5, and bare face at 0.25,
        // 0.75 and 1.25.
        for (double v = a.value + 0.5; v < b.value; v += 0.5) {
            SCOPED_TRACE(v);
            const auto [mx, my] = facePointBetween(a, b, v);
            EXPECT_GT(brightestAround(face.image, mx, my), 150) << "no mark";
            const auto [gx, gy] = facePointBetween(a, b, v - 0.25);
            EXPECT_LT(brightestAround(face.image, gx, gy), 60) << "mark off its place";
        }
    }
}

// The window's rows of the strip at drum value y, by the host's placement.
std::vector<uint32_t> drumWindow(const simhost::BitmapImage& strip, double y) {
    // y is scaled over the drum range onto the strip height minus the window height. kDrumMinY
    // gives row 0 and kDrumMaxY gives the top of the last window.
    const int top = int(std::lround((y - kDrumMinY) / (kDrumMaxY - kDrumMinY) *
                                    (kDrumStrip.height - kDrumMask.height)));
    // y must lie within the drum range for the copied rows to stay inside the strip.
    return {strip.pixels.begin() + static_cast<long>(top) * strip.width,
            strip.pixels.begin() + static_cast<long>(top + kDrumMask.height) * strip.width};
}

TEST(FixtureArt, DrumDigitsFillTheWindowAtWholeValues) {
    const Embedded strip = mustLoad(kDrumStrip);
    ASSERT_EQ(strip.image.height, kDrumStrip.height);
    // Digit 0 shows at both ends of the range: the same picture if the
    // digits are spaced for the range.
    EXPECT_EQ(drumWindow(strip.image, 0), drumWindow(strip.image, 10));
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const std::vector<uint32_t> window = drumWindow(strip.image, k);
        const int w = strip.image.width;
        auto rowInk = [&](int row) {
            int ink = 0;
            // A row's ink is its brightest pixel.
            for (int x = 0; x < w; ++x) ink = std::max(ink, luminance(window[row * w + x]));
            return ink;
        };
        EXPECT_GT(rowInk(kDrumMask.height / 2), 150) << "no digit mid-window";
        EXPECT_LT(rowInk(0), 60) << "a digit cut at the window's top";
        EXPECT_LT(rowInk(kDrumMask.height - 1), 60) << "a digit cut at the window's bottom";
        // Consecutive whole values from 0 to 9 must show different pictures.
        if (k > 0 && k < 10) {
            EXPECT_NE(window, drumWindow(strip.image, k - 1));
        }
    }
}

TEST(FixtureArt, BallPitchMarksFollowThePixelsPerDegree) {
    const Embedded ball = mustLoad(kSpriteTexture);
    ASSERT_EQ(ball.image.height, kSpriteTexture.height);
    const int cx = kSpriteTexture.width / 2, cy = kSpriteTexture.height / 2;
    auto row = [&](double degrees) {
        // Positive degrees move up from the centre because image y grows downward; 10 degrees at 2
        // pixels per degree is 20 rows above cy.
        return int(std::lround(cy - degrees * kSpritePixelsPerDegree));
    };
    for (double deg : {0.0, 10.0, -10.0, 20.0, -20.0, 5.0, -5.0}) {
        SCOPED_TRACE(deg);
        const int r = row(deg);
        // A mark may fall on either row next to the rounded position, so the brighter of the two
        // counts.
        EXPECT_GT(std::max(luminance(at(ball.image, cx, r)), luminance(at(ball.image, cx, r - 1))),
                  180);
    }
    // Sky above the horizon, ground below, away from the marks.
    for (double deg : {1.25, 6.25, 16.25}) {
        // These angles lie a quarter of the way between the 5-degree marks, clear of any line.
        const uint32_t sky = at(ball.image, cx, row(deg));
        const uint32_t ground = at(ball.image, cx, row(-deg));
        EXPECT_GT(blue(sky), red(sky) + 60) << deg;
        EXPECT_GT(red(ground), blue(ground) + 60) << deg;
    }
}

// Black is see-through: the background must leave the other elements' places
// clear, a needle must be black around its shape only, and a face must have
// no black holes.
TEST(FixtureArt, BlackIsTransparentExactlyWhereItShouldBe) {
    const Embedded background = mustLoad(kBackground);
    ASSERT_EQ(background.image.width, kGaugeWidth);
    // The places where the dial and the ball are drawn must be pure black so that those elements
    // show through.
    EXPECT_EQ(at(background.image, kDialPivot.x, kDialPivot.y), 0u);
    EXPECT_EQ(at(background.image, kSpriteCentre.x, kSpriteCentre.y), 0u);
    EXPECT_NE(at(background.image, 1, kGaugeHeight / 2), 0u) << "frame missing";

    const Embedded needle = mustLoad(kNeedle);
    ASSERT_EQ(needle.image.width, kNeedle.width);
    EXPECT_EQ(at(needle.image, 0, 0), 0u);
    // A point off the shaft on the bottom row must stay clear.
    EXPECT_EQ(at(needle.image, kNeedlePivot.x + 30, kNeedle.height - 1), 0u);
    // Along the pivot row, which is the shaft, every column from 2 up to 8 short of the end must
    // hold colour.
    for (int x = 2; x < kNeedle.width - 8; ++x)
        EXPECT_NE(at(needle.image, x, kNeedlePivot.y), 0u) << "needle hole at column " << x;

    const Embedded face = mustLoad(kDialFace);
    ASSERT_EQ(face.image.width, kDialFace.width);
    const double c = kDialFace.width / 2.0;
    for (int y = 0; y < face.image.height; ++y)
        for (int x = 0; x < face.image.width; ++x)
            if (std::hypot(x + 0.5 - c, y + 0.5 - c) < c - 3) {
                ASSERT_NE(at(face.image, x, y), 0u) << "hole at " << x << "," << y;
            }
}

std::string runArtProgram(const std::string& dir) {
    // The folder is single-quoted for the shell, so its path must not contain a quote.
    const std::string command = std::string(ART_PROGRAM) + " --out '" + dir + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return test_support::readFile(dir + "/resources.txt");
}

TEST(FixtureArt, TwoRunsWriteTheSameBytesAsTheEmbeddedOnes) {
    test_support::TempDir first("art"), second("art");
    const std::string list = runArtProgram(first.path());
    // The two runs write into separate folders; their lists must match first, then each file in
    // turn.
    EXPECT_EQ(runArtProgram(second.path()), list);
    std::istringstream lines(list);
    std::string line;
    int files = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int id = 0;
        std::string type, file;
        fields >> id >> type >> file;
        SCOPED_TRACE(file);
        const std::string bytes = test_support::readFile(first.file(file));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(test_support::readFile(second.file(file)), bytes);
        const auto e = embedded(id);
        ASSERT_TRUE(e);
        // The file written now must match, byte for byte, the resource with that id linked into
        // this test.
        EXPECT_EQ(e->bytes, bytes);
        ++files;
    }
    // The nine single bitmaps from the declared list plus one file for each icon picture.
    EXPECT_EQ(files, 9 + kIconPictures);
}

}  // namespace
