// The default panel's ND flown by the simhost command: the scenario turns
// the mode and range selectors in the shared data block, and the ND's draw
// record follows them from the next frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

struct NdText {
    double time;
    std::string text;
};

// The texts the ND drew, with the simulation time of their frame.
std::vector<NdText> ndTexts(const std::string& jsonLines) {
    std::vector<NdText> out;
    std::istringstream in(jsonLines);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"gauge\":\"Window00/gauge03 zentra!ND\"") == std::string::npos) continue;
        const size_t text = line.find("\"text\":\"");
        const size_t time = line.find("\"time\":");
        if (text == std::string::npos || time == std::string::npos) continue;
        const size_t from = text + 8;
        out.push_back(
            {std::stod(line.substr(time + 7)), line.substr(from, line.find('"', from) - from)});
    }
    return out;
}

TEST(NdSelector, ModeAndRangeFollowTheScenario) {
    const fs::path dir = fs::path(TEST_BINARY_DIR) / "tmp" / "nd-selector";
    fs::remove_all(dir);
    fs::create_directories(dir);
    test_support::writeFile((dir / "s.scn").string(),
                            "duration 3\n0 set heading 100\n0 shared nd_mode 0\n"
                            "0 shared nd_range 10\n2 shared nd_mode 2\n2 shared nd_range 40\n");
    const std::string command = std::string(SIMHOST_EXE) + " --modules " + GAUGE_MODULE_DIR +
                                " --scenario " + (dir / "s.scn").string() + " --out " +
                                (dir / "out").string() + " --record-draw " +
                                (dir / "draw.jsonl").string() + " --no-progress > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto texts = ndTexts(test_support::readFile((dir / "draw.jsonl").string()));
    ASSERT_FALSE(texts.empty());
    int arcDigits = 0, planLetters = 0, windows = 0;
    for (const NdText& t : texts) {
        // ARC at 10 nm: rings at 2.5, 5 and 7.5; PLAN at 40: the letters.
        if (t.text == "2.5" || t.text == "7.5") {
            ++arcDigits;
            EXPECT_LT(t.time, 2.1) << t.text;
        }
        if (t.text == "W") {
            ++planLetters;
            EXPECT_GT(t.time, 1.9);
        }
        if (t.text == "100") ++windows;
    }
    EXPECT_GT(arcDigits, 0);
    EXPECT_GT(planLetters, 0);
    EXPECT_GT(windows, 0);
}

}  // namespace
