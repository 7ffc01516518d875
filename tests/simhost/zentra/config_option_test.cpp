// `simhost --config FILE` on the default panel: a text of one's own is
// checked, packed into a data folder made for the run and removed after it;
// a store is taken as it is; a text the check faults is not run.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/png_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) { return test_support::readFile(p.string()); }

class ConfigOption : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::freshTestFolder("config-");
        fs::create_directories(dir / "temp");
        std::ofstream(dir / "s.scn") << "duration 2\n";
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini");
        std::ostringstream text;
        text << in.rdbuf();
        defaultText = text.str();
    }

    // The exit status; TMPDIR is a folder of the test's own, so what the
    // run leaves there can be seen.
    int run(const std::string& args, const std::string& out) {
        const std::string command = "TMPDIR=" + (dir / "temp").string() + " " + SIMHOST_EXE +
                                    " --modules " + GAUGE_MODULE_DIR + " --scenario " +
                                    (dir / "s.scn").string() + " --out " + (dir / out).string() +
                                    " --no-progress " + args + " >" + (dir / "stdout").string() +
                                    " 2>" + (dir / "stderr").string();
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The pixel of the main panel at the end of the run, 0xFFRRGGBB.
    uint32_t pixel(const std::string& out, int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(simhost::decodePng(slurp(dir / out / "window00-0002.000.png"), px, w, h));
        return px.empty() ? 0 : px[size_t(y) * size_t(w) + size_t(x)];
    }

    std::string withSky(const std::string& colour) const {
        std::string text = defaultText;
        const size_t at = text.find("\nSkyColor=");
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, "SkyColor=" + colour);
        return text;
    }

    fs::path dir;
    std::string defaultText;
};

// In the sky of the default attitude box on the 560-pixel PFD at (20, 20).
constexpr int kSkyX = 412, kSkyY = 212;

// Each channel within a few steps: the panel's picture is composed.
bool near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
    }
    return true;
}

TEST_F(ConfigOption, ATextOrItsStoreColoursTheRunAndLeavesNothingBehind) {
    std::ofstream(dir / "mine.ini") << withSky("0,90,200");
    ASSERT_EQ(run("--config " + (dir / "mine.ini").string(), "text"), 0) << slurp(dir / "stderr");
    EXPECT_TRUE(near(pixel("text", kSkyX, kSkyY), 0xFF005AC8u));
    ASSERT_EQ(run("", "default"), 0) << slurp(dir / "stderr");
    EXPECT_FALSE(near(pixel("default", kSkyX, kSkyY), 0xFF005AC8u));

    const std::string pack = std::string(SIMHOST_EXE) + " store pack " +
                             (dir / "mine.ini").string() + " " + (dir / "mine.bin").string() +
                             " > /dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    ASSERT_EQ(run("--config " + (dir / "mine.bin").string(), "store"), 0) << slurp(dir / "stderr");
    EXPECT_EQ(slurp(dir / "store" / "window00-0002.000.png"),
              slurp(dir / "text" / "window00-0002.000.png"));
    EXPECT_TRUE(fs::is_empty(dir / "temp"));
}

TEST_F(ConfigOption, ATextTheCheckFaultsIsNotRun) {
    std::ofstream(dir / "bad.ini") << "[PFD]\nSkyColour=RED\n";
    EXPECT_EQ(run("--config " + (dir / "bad.ini").string(), "out"), 2);
    const std::string err = slurp(dir / "stderr");
    EXPECT_NE(err.find("bad.ini:2: [PFD] SkyColour: no display reads this key; did you mean "
                       "SkyColor?"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("bad.ini: not run"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "out"));
    EXPECT_TRUE(fs::is_empty(dir / "temp"));
    EXPECT_EQ(run("--config " + (dir / "missing.ini").string(), "out"), 2);
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
