// The default run's ND is complete: the built-in scenario with the default
// configuration (only the traffic font changed, to tell the altitude tags
// apart) draws the route with its next waypoint, the waypoint fields and
// the traffic in its three classes with tags and both trend arrows.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

// One text the ND drew, with its colour and font family as the draw record gives them.
struct Text {
    std::string text, colour, family;
};

// Extracts the value of "key":"…" from a JSON line. The +4 skips the quote before the key and the
// closing quote, colon and opening quote after it; for "text" the value starts 8 characters after
// the match. It returns empty when the key is absent.
std::string field(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return {};
    const size_t start = at + key.size() + 4;
    return line.substr(start, line.find('"', start) - start);
}

// Keeps the text draws of zentra!ND in this frame's records. The comma in the stamp stops frame 36
// from also matching frame 360.
std::vector<Text> ndTexts(const std::string& records, int frame) {
    std::vector<Text> out;
    std::istringstream in(records);
    const std::string stamp = "{\"frame\":" + std::to_string(frame) + ",";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(stamp, 0) == 0 && line.find("zentra!ND") != std::string::npos &&
            line.find("\"kind\":\"text\"") != std::string::npos)
            out.push_back({field(line, "text"), field(line, "color"), field(line, "family")});
    }
    return out;
}

// Colour of the first text with this string that is not a traffic tag. Tags are told apart only by
// the DejaVu Serif font set in the config. Returns "absent" when no such text was drawn.
std::string colourOf(const std::vector<Text>& texts, const std::string& text) {
    for (const Text& t : texts)
        if (t.text == text && t.family != "DejaVu Serif") return t.colour;
    return "absent";
}

TEST(NdDefaultRun, ShowsRouteWaypointFieldsAndTrafficClasses) {
    namespace fs = std::filesystem;
    const fs::path dir = test_support::freshTestFolder("nd-default-");
    std::ofstream(dir / "p.ini") << "[Window00]\nsize=512,512\n"
                                    "gauge00=zentra!MainGauge, 502, 502\n"
                                    "gauge01=zentra!ND, 0, 0, 512, 512\n";
    std::string config =
        test_support::readFile(std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini");
    // 16 is the length of "\nTCASFont=Arial\n", so the whole line, with both newlines, is
    // replaced.
    const size_t font = config.find("\nTCASFont=Arial\n");
    ASSERT_NE(font, std::string::npos);
    config.replace(font, 16, "\nTCASFont=DejaVu Serif\n");
    std::ofstream(dir / "F16.ini") << config;
    // Pictures at 20 s and 60 s; the draw record's frames 360 and 1080 below are those times at 18
    // frames per second.
    const std::string command = std::string(SIMHOST_EXE) + " --modules " + GAUGE_MODULE_DIR +
                                " --panel " + (dir / "p.ini").string() + " --config " +
                                (dir / "F16.ini").string() + " --record-draw " +
                                (dir / "draw.jsonl").string() + " --out " + (dir / "out").string() +
                                " --at 20,60 --no-progress 2>" + (dir / "stderr").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
        << test_support::readFile((dir / "stderr").string());
    const std::string records = test_support::readFile((dir / "draw.jsonl").string());

    // The next waypoint (label and field) stands out from the other labels.
    struct Case {
        int frame;
        const char* next;
        const char* other;
    };
    // At each time, the next waypoint's label must be drawn in a different colour from another
    // label. The placeholders ---- and --:-- must not be drawn at all.
    for (const Case& c : {Case{360, "ZELDA", "DEP10"}, Case{1080, "TILLY", "DEBYE"}}) {
        const std::vector<Text> texts = ndTexts(records, c.frame);
        EXPECT_NE(colourOf(texts, c.next), "absent") << c.frame;
        EXPECT_NE(colourOf(texts, c.other), "absent") << c.frame;
        EXPECT_NE(colourOf(texts, c.next), colourOf(texts, c.other)) << c.frame;
        EXPECT_EQ(colourOf(texts, "----"), "absent") << c.frame;
        EXPECT_EQ(colourOf(texts, "--:--"), "absent") << c.frame;
    }

    // 60 s, ROSE at 10 nm: all four aircraft, three classes, both arrows.
    std::set<std::string> tagColours, arrows;
    int tags = 0;
    // DejaVu Serif texts are the traffic tags; Wingdings texts are the trend arrows, collected by
    // character.
    for (const Text& t : ndTexts(records, 1080)) {
        if (t.family == "DejaVu Serif") {
            ++tags;
            tagColours.insert(t.colour);
        } else if (t.family == "Wingdings") {
            arrows.insert(t.text);
        }
    }
    // Four tags in only three colours, so two aircraft share a class.
    EXPECT_EQ(tags, 4);
    EXPECT_EQ(tagColours.size(), 3u);
    // The arrow set must be exactly these two characters, nothing else drawn in Wingdings.
    EXPECT_EQ(arrows, (std::set<std::string>{"\u00e1", "\u00e2"}));
}

}  // namespace
