// The debug gauge: its section, its rows and its picture.
#include "zentra/debug/debug_display.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/config_file.h"
#include "tests/zentra/frame/frame_host.h"
#include "tests/zentra/frame/spy_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

using frame_test::FrameHost;
using frame_test::PlacedGauge;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlack = 0xFF000000u;

// A one-pixel rule drawn smooth covers a pixel at least half in red.
bool reddish(uint32_t argb) { return (argb >> 16 & 0xFF) >= 0x7F && (argb & 0xFFFF) == 0; }

class Debug : public ::testing::Test {
  protected:
    // Every display reads the same live snapshot, so each test starts from a blank one.
    void SetUp() override {
        liveSnapshot() = SimSnapshot{};
        host.viewMode = 2;
    }
    void configure(const std::string& keys) {
        test_support::ConfigFile file("[Debug]\n" + keys);
        display.loadSettings(file.path());
    }
    void draw() {
        liveSnapshot().simTime += 1.0;
        // The mark is set before each draw so a test can see that onDraw clears it.
        gauge.setOnScreenMark();
        display.onDraw(&gauge.header);
    }

    FrameHost host;
    DebugDisplay display{nullptr};
    PlacedGauge gauge{100, 200};
};

// Row height is the 200-pixel gauge split over the rows plus the title band: 200 / (4 + 1) = 40.
// So y 60 lies inside row 1, and its rule sits at y 80.
TEST_F(Debug, DefaultsDrawATitleBandAndFourRowsOfFortyPixels) {
    configure("");
    draw();
    EXPECT_EQ(display.numberOfLines(), 4);
    EXPECT_EQ(display.rowHeight(), 40);
    EXPECT_EQ(gauge.pixel(50, 5), kRed);        // title band
    EXPECT_EQ(gauge.pixel(50, 60), kBlack);     // row background
    EXPECT_TRUE(reddish(gauge.pixel(50, 80)));  // rule under row 1
    EXPECT_TRUE(reddish(gauge.pixel(0, 100)));  // outline
    EXPECT_FALSE(gauge.onScreenMark());
}

TEST_F(Debug, RowTextsComeFromCodeAndFromTheHostsNamedVariables) {
    configure("NumberOfLines=1\n");
    // rowSize is the 10000-character text space divided among the rows, 10000 / 1 here.
    EXPECT_EQ(display.rowSize(), 10000);
    display.setRowText(0, "GEAR DOWN");
    EXPECT_STREQ(display.rowText(0), "GEAR DOWN");
    display.setRowText(1, "outside");  // ignored
    host.named["Debug Row 1"] = 12.5;
    // On draw, the host variable named with row number 1 replaces row 0's text, formatted with two
    // decimals.
    draw();
    EXPECT_STREQ(display.rowText(0), "12.50");
}

TEST_F(Debug, LongTextsAreCutToTheirRow) {
    // More rows than could be seen are held to the most a gauge shows.
    configure("NumberOfLines=5000\n");
    EXPECT_EQ(display.numberOfLines(), 64);
    ASSERT_EQ(display.rowSize(), 10000 / 64);
    const std::string longer(400, 'A');
    display.setRowText(0, longer.c_str());
    display.setRowText(1, "XY");
    // With 64 rows each row gets 10000 / 64 = 156 characters, one of them kept for the terminator.
    // So 155 of the 400 characters remain.
    EXPECT_EQ(std::string(display.rowText(0)), longer.substr(0, 10000 / 64 - 1));
    EXPECT_STREQ(display.rowText(1), "XY");
}

TEST_F(Debug, NoRowsOrNegativeRowsShowTheTitleAlone) {
    for (const char* keys : {"NumberOfLines=0\n", "NumberOfLines=-3\n"}) {
        configure(keys);
        draw();
        EXPECT_EQ(display.numberOfLines(), 0) << keys;
        // Zero rows leave the title band the whole height, 200 / (0 + 1) = 200, and writes to any
        // row are dropped.
        EXPECT_EQ(display.rowHeight(), 200) << keys;
        EXPECT_EQ(gauge.pixel(50, 150), kRed) << keys;
        display.setRowText(0, "x");
        EXPECT_STREQ(display.rowText(0), "");
    }
}

TEST_F(Debug, ColoursComeFromTheSection) {
    configure("ForegroundColor=0,0,255\nBackgroundColor=0,255,0\n");
    draw();
    // Colours are written as red, green, blue and drawn as opaque ARGB, so 0,0,255 becomes
    // 0xFF0000FF.
    EXPECT_EQ(gauge.pixel(50, 5), 0xFF0000FFu);
    EXPECT_EQ(gauge.pixel(50, 60), 0xFF00FF00u);
}

}  // namespace
}  // namespace zentra
