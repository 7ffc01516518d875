// A window's background bitmap (bitmap=) under the fixture gauges.
#include "simhost/panel_backdrop.h"

#include <gtest/gtest.h>

#include <string>

#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"
#include "tests/support/temp_dir.h"
#include "tools/art/bmp_encoder.h"

namespace simhost {
namespace {

// Every pixel different, so a shifted or flipped picture shows.
uint32_t pattern(int x, int y) {
    // Red is x*5 and green y*7, each kept to the low 8 bits, with blue fixed at 0x40; (150, 100)
    // gives 750 & 255 = 238 and 700 & 255 = 188.
    return uint32_t(x * 5 & 255) << 16 | uint32_t(y * 7 & 255) << 8 | 0x40;
}

// Fills the image row by row from y = 0, so pixels[y * w + x] holds pattern(x, y), and returns the
// bytes of a 24-bit Windows bitmap file.
std::vector<uint8_t> bitmapFile(int w, int h) {
    art::ArtImage image{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.pixels.push_back(pattern(x, y));
    }
    return art::encodeBmp(image, art::BitDepth::TwentyFour);
}

struct BackdropPanel {
    test_support::TempDir dir{"backdrop"};
    // Writes p.ini with the bitmap line as its third line, which is why every expected message
    // says p.ini:3; the window is 200 x 150 with one fixture gauge at (10, 10).
    std::string panel(const std::string& bitmapLine) {
        return dir.write("p.ini",
                         "[Window00]\nsize=200,150\n" + bitmapLine +
                             "\nbackground=0,0,200\ngauge00=fixture_gauges!Test Gauge, 10, 10\n");
    }
    Simulator load(const std::string& path) {
        return Simulator(readPanelFile(path), parseScenario("duration 0.2\n", "s.scn"),
                         RunSettings{GAUGE_MODULE_DIR, 18.0});
    }
};

TEST(PanelBackdrop, ShowsUnderTheGaugesAndDarkensWithThePanelLighting) {
    BackdropPanel p;
    p.dir.write("art/panel.bmp", bitmapFile(200, 150));
    Simulator sim = p.load(p.panel("bitmap = art/panel.bmp"));
    FrameLoop loop(sim);
    loop.start();
    // Steps every frame from 0 through lastFrame inclusive and then finishes the loop, so the
    // gauge has drawn before any window is composed.
    for (int64_t f = 0; f <= sim.lastFrame(); ++f) loop.step(f);
    loop.finish();
    const WindowPicture day = composeWindow(sim.windows()[0], 0.0);
    ASSERT_EQ(day.pixels.size(), 200u * 150u);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 149}, std::pair{199, 149},
                        std::pair{150, 100}})
        EXPECT_EQ(day.pixels[y * 200 + x], 0xFF000000u | pattern(x, y)) << x << "," << y;
    // The gauge's black frame is see-through: the bitmap shows there; its
    // blue field covers it.
    EXPECT_EQ(day.pixels[11 * 200 + 11], 0xFF000000u | pattern(11, 11));
    EXPECT_EQ(day.pixels[18 * 200 + 18], 0xFF2030C0u);
    // Night: unlit panel art falls to 30 %, as the gauges' unlit images do:
    // (150, 100) is 238, 188, 64.
    const WindowPicture night = composeWindow(sim.windows()[0], 4.0);
    // 30 % of 238, 188, 64 is 71.4, 56.4, 19.2, stored as 71, 56, 19, that is 0x47, 0x38, 0x13.
    EXPECT_EQ(night.pixels[100 * 200 + 150], 0xFF473813u);
    // Composing the day picture again after the night one gives the same pixels, so the lighting
    // of one call does not carry into the next.
    EXPECT_EQ(composeWindow(sim.windows()[0], 0.0).pixels, day.pixels);
}

TEST(PanelBackdrop, AMissingOrUnfitBitmapNamesThePanelLineAndWhy) {
    BackdropPanel p;
    p.dir.write("small.bmp", bitmapFile(100, 150));
    p.dir.write("text.bmp", "not a picture");
    // Makes folder.bmp a folder by putting a file in it, so the name exists but cannot be read as
    // a file.
    p.dir.write("folder.bmp/x", "");
    const std::string d = p.dir.path() + "/";
    const struct {
        std::string line, message;
    } cases[] = {
        {"bitmap=nosuch.bmp",
         "p.ini:3: no bitmap \"nosuch.bmp\" (looked for " + d + "nosuch.bmp nor "},
        {"bitmap=" + d + "gone.bmp",
         "p.ini:3: no bitmap \"" + d + "gone.bmp\" (looked for " + d + "gone.bmp)"},
        {"bitmap=small.bmp",
         "p.ini:3: bitmap \"" + d + "small.bmp\" is 100 x 150, the window is 200 x 150"},
        {"bitmap=text.bmp", "p.ini:3: bitmap \"" + d + "text.bmp\" is not a Windows bitmap"},
        {"bitmap=folder.bmp", "p.ini:3: cannot read bitmap \"" + d + "folder.bmp\""},
    };
    for (const auto& c : cases) {
        const std::string path = p.panel(c.line);
        try {
            p.load(path);
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const HostError& e) {
            const std::string got = e.what();
            // rfind at 0 is a starts-with test; dropping the last 5 characters, "p.ini", leaves
            // the folder, so each message must begin with the panel file's full path.
            EXPECT_EQ(got.rfind(path.substr(0, path.size() - 5) + c.message, 0), 0u)
                << got << "\nfor " << c.line;
        }
    }
}

}  // namespace
}  // namespace simhost
