// The default panel flown by the simhost command from scenarios of a line or
// two: the PFD is lit without a battery line, and a pitch set nose up puts the
// horizon below the aircraft symbol.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simhost/png_writer.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

// The default panel draws the 1000-unit PFD at (20, 20) in 560 pixels; the
// default configuration centres the attitude at (500, 450) units and moves it
// 11.5 units per degree of pitch.
constexpr double kScale = 0.56;
constexpr int kProbeX =
    int(20 + 700 * kScale);  // right of the pitch ladder, inside the attitude box
constexpr double kCentreY = 20 + 450 * kScale;
constexpr double kPixelsPerDegree = 11.5 * kScale;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool sky(uint32_t c) { return (c & 0xFF) > ((c >> 16) & 0xFF) + 60; }
bool earth(uint32_t c) { return ((c >> 16) & 0xFF) > (c & 0xFF) + 40; }

// The PFD picture at 5 s of a scenario on the default panel.
Picture flyFiveSeconds(const std::string& name, const std::string& lines) {
    const fs::path dir = fs::path(TEST_BINARY_DIR) / "tmp" / ("starting-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    test_support::writeFile((dir / "s.scn").string(), "duration 5\n" + lines);
    const std::string command = std::string(SIMHOST_EXE) + " --modules " + GAUGE_MODULE_DIR +
                                " --scenario " + (dir / "s.scn").string() + " --out " +
                                (dir / "out").string() + " --no-progress > /dev/null";
    Picture p;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string bytes =
        test_support::readFile((dir / "out" / "window00-0005.000.png").string());
    EXPECT_TRUE(simhost::decodePng(bytes, p.pixels, p.width, p.height)) << name;
    return p;
}

// The first row of earth down the probe column.
double horizonRow(const Picture& p) {
    for (int y = int(kCentreY - 150); y < int(kCentreY + 150); ++y) {
        if (earth(p.at(kProbeX, y))) return y;
    }
    return -1;
}

TEST(StartingPicture, AOneLineScenarioShowsALitLevelPfd) {
    const Picture p = flyFiveSeconds("one-line", "");
    ASSERT_FALSE(p.pixels.empty());
    EXPECT_TRUE(sky(p.at(kProbeX, int(kCentreY - 40))));
    EXPECT_TRUE(earth(p.at(kProbeX, int(kCentreY + 40))));
    EXPECT_NEAR(horizonRow(p), kCentreY, 2.0);
}

TEST(StartingPicture, PitchIsNoseUpPositive) {
    struct Case {
        const char* name;
        double pitch;
    } cases[] = {{"nose-up", 10}, {"nose-down", -10}};
    for (const Case& c : cases) {
        const Picture p = flyFiveSeconds(c.name, "0 set pitch " + std::to_string(c.pitch) + "\n");
        ASSERT_FALSE(p.pixels.empty());
        // Nose up: the horizon sits that many degrees below the aircraft symbol.
        EXPECT_NEAR(horizonRow(p), kCentreY + c.pitch * kPixelsPerDegree, 2.0) << c.name;
    }
}

}  // namespace
