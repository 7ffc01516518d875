// The ND's traffic flown through simhost: a scenario's traffic lines reach
// the display through the host's traffic interface, and the draw record of
// the run shows each aircraft with its class colour, altitude tag and trend
// arrow.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// The keys the run sets; the default configuration's own traffic keys are
// dropped first, so the classes and limits are the displays' defaults.
const char* kTrafficKeys =
    "TCASDisplay=TRUE\n"
    "TCASRangeMax=10\n"
    "TCASFont=DejaVu Serif\n";  // tells the altitude tags from the compass lettering

const char* kPanel =
    "[Window00]\n"
    "size=500,500\n"
    "gauge00=zentra!MainGauge, 490, 490\n"
    "gauge01=zentra!ND, 0, 0, 500, 500\n";

// Aircraft 2.5 nm ahead and 1550 ft up reporting a climb (danger), 6 nm to
// the right 1550 ft down reporting a descent (near), 9.5 nm behind level
// (normal), 12 nm left (beyond the 10 nm traffic range), and a climber 3 nm
// away rising 200 ft a second that reports no vertical speed.
// Position-only reports from 3 s on.
const char* kScenario =
    "duration 5\n"
    "0 set indicated_altitude 10000\n"
    "0 set ground_elevation 0\n"
    "0 set latitude 47\n"
    "0 set longitude 8\n"
    "0 shared nd_range 40\n"
    "0 traffic ahead 0 2.5 1550 900\n"
    "0 traffic right 90 6 -1550 -1200\n"
    "0 traffic behind 180 9.5 50 0\n"
    "0 traffic far 270 12 0 0\n"
    "0 traffic climber 45 3 -3000 0\n"
    "5 traffic climber 45 3 -2000 0\n"
    "3 traffic_position_only on\n";

struct Drawn {
    std::string text;
    std::string colour;
    std::string family;
};

// Text records of the ND at one frame, parsed from the draw record's lines.
std::vector<Drawn> ndTexts(const std::string& records, int frame) {
    std::vector<Drawn> out;
    std::istringstream in(records);
    const std::string stamp = "{\"frame\":" + std::to_string(frame) + ",";
    const auto field = [](const std::string& line, const std::string& key) {
        const size_t at = line.find("\"" + key + "\":\"");
        if (at == std::string::npos) return std::string();
        const size_t start = at + key.size() + 4;
        return line.substr(start, line.find('"', start) - start);
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(stamp, 0) != 0 || line.find("zentra!ND") == std::string::npos ||
            line.find("\"kind\":\"text\"") == std::string::npos)
            continue;
        out.push_back({field(line, "text"), field(line, "color"), field(line, "family")});
    }
    return out;
}

class NdTrafficRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = test_support::freshTestFolder("nd-traffic-");
        std::ofstream(dir / "p.ini") << kPanel;
        std::ofstream(dir / "s.scn") << kScenario;
        std::string config;
        std::istringstream lines(
            test_support::readFile(std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini"));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("TCAS", 0) != 0) config += line + "\n";
        }
        const size_t nd = config.find("[ND]\n");
        ASSERT_NE(nd, std::string::npos);
        config.insert(nd + 5, kTrafficKeys);
        std::ofstream(dir / "F16.ini") << config;
    }

    std::string run() {
        const std::string command =
            std::string(SIMHOST_EXE) + " --modules " + GAUGE_MODULE_DIR + " --panel " +
            (dir / "p.ini").string() + " --scenario " + (dir / "s.scn").string() + " --config " +
            (dir / "F16.ini").string() + " --record-draw " + (dir / "draw.jsonl").string() +
            " --out " + (dir / "out").string() + " --at 2,4 --no-progress >" +
            (dir / "stdout").string() + " 2>" + (dir / "stderr").string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
            << command << "\n"
            << test_support::readFile((dir / "stderr").string());
        return test_support::readFile((dir / "draw.jsonl").string());
    }

    fs::path dir;
};

// The texts (altitude tags and arrows) of one frame by text, with their colours.
std::map<std::string, std::string> byText(const std::vector<Drawn>& drawn) {
    std::map<std::string, std::string> out;
    for (const Drawn& d : drawn) {
        const bool arrow = d.family == "Wingdings";
        if (!arrow && d.family != "DejaVu Serif") continue;
        EXPECT_TRUE(out.emplace((arrow ? "arrow " : "") + d.text, d.colour).second) << d.text;
    }
    return out;
}

TEST_F(NdTrafficRun, TrafficIsDrawnByClassWithTagsAndArrowsThenFromPositionsOnly) {
    const std::string records = run();
    // 2 s (frame 36): the list of the timed refresh at frame 19, full reports.
    auto full = byText(ndTexts(records, 36));
    const std::map<std::string, std::string> expected = {
        {"15", full["15"]},   {"arrow \u00e1", full["15"]},   // ahead, climbing
        {"-15", full["-15"]}, {"arrow \u00e2", full["-15"]},  // right, descending
        {"0", full["0"]},                                     // behind, level
        {"-27", full["15"]},                                  // climber, as reported
    };
    EXPECT_EQ(full, expected);
    EXPECT_NE(full["15"], full["-15"]);
    EXPECT_NE(full["15"], full["0"]);
    EXPECT_NE(full["-15"], full["0"]);

    // 4 s (frame 72): the refresh at frame 57 read positions only. The
    // altitudes compared with the last full refresh give the vertical
    // speeds: the climber climbs, the aircraft whose height beside us stays
    // the same are level whatever they reported.
    auto positions = byText(ndTexts(records, 72));
    EXPECT_EQ(positions, (std::map<std::string, std::string>{{"15", full["15"]},
                                                             {"-15", full["-15"]},
                                                             {"0", full["0"]},
                                                             {"-23", full["15"]},
                                                             {"arrow \u00e1", full["15"]}}));
}

}  // namespace
