// The default panel flown by the simhost command in ways that leave the
// zentra displays black: each gives its warning lines on stderr, and the run
// still succeeds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) { return test_support::readFile(p.string()); }

// Splits on '\n'; a final newline adds no empty entry, so a silent stderr gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The packed store found beside the simhost executable; its bytes are the base for the damaged and
// truncated cases.
const fs::path kPackedStore = fs::path(SIMHOST_EXE).parent_path() / "Calvera" / "F16.bin";

class DarkDisplayWarnings : public ::testing::Test {
  protected:
    // Each test gets its own folder and a one-second scenario that sets nothing.
    void SetUp() override {
        dir_ = test_support::freshTestFolder("dark-");
        std::ofstream(dir_ / "s.scn") << "duration 1\n";
    }

    // Runs simhost on the default panel; stderr's lines. The exit status
    // stays 0 whatever it warns of.
    std::vector<std::string> run(const std::string& args) {
        const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                                GAUGE_MODULE_DIR + " --scenario " + (dir_ / "s.scn").string() +
                                " --out " + (dir_ / "out").string() + " " + args +
                                " >/dev/null 2>" + (dir_ / "err").string();
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
        return lines(slurp(dir_ / "err"));
    }

    // Writes data/Calvera/F16.bin with the given bytes, replacing any earlier one, and returns the
    // folder to pass as --data.
    fs::path dataWithStore(const std::string& bytes) {
        const fs::path data = dir_ / "data";
        fs::create_directories(data / "Calvera");
        std::ofstream(data / "Calvera" / "F16.bin", std::ios::binary) << bytes;
        return data;
    }

    fs::path dir_;
};

// The four displays as the warnings name them: window section, gauge key, module!gauge and window
// number. The warnings list them in PFD, ND, EICAS, Debug order, not in key order.
const std::string kPfd = "Window00/gauge01 zentra!PFD (window 0)";
const std::string kDebug = "Window00/gauge02 zentra!Debug (window 0)";
const std::string kNd = "Window00/gauge03 zentra!ND (window 0)";
const std::string kEicas = "Window00/gauge04 zentra!EICAS (window 0)";

// The default panel with the packed store lights every display, so stderr must stay empty.
TEST_F(DarkDisplayWarnings, ALitRunWarnsOfNothing) {
    EXPECT_EQ(run(""), std::vector<std::string>{});
}

// Copies default.ini and drops every line that mentions MainGauge; each of the four displays then
// warns with the same cause.
TEST_F(DarkDisplayWarnings, APanelWithoutTheMainGaugeNamesIt) {
    std::ifstream in(fs::path(TEST_SOURCE_DIR) / "assets" / "panels" / "default.ini");
    std::ofstream panel(dir_ / "p.ini");
    for (std::string l; std::getline(in, l);) {
        if (l.find("MainGauge") == std::string::npos) panel << l << "\n";
    }
    panel.close();
    const std::string cause = " never drew anything but black: the panel has no zentra!MainGauge";
    EXPECT_EQ(
        run("--panel " + (dir_ / "p.ini").string()),
        (std::vector<std::string>{"warning: " + kPfd + cause, "warning: " + kNd + cause,
                                  "warning: " + kEicas + cause, "warning: " + kDebug + cause}));
}

TEST_F(DarkDisplayWarnings, AStoreThatFailsToLoadSaysWhyAndTheBeepIsLogged) {
    const std::string packed = slurp(kPackedStore);
    ASSERT_GT(packed.size(), 100u);
    std::string damaged = packed;
    // Flipping the lowest bit of byte 50 spoils the check byte; the size assert above makes sure
    // index 50 exists.
    damaged[50] ^= 1;
    const struct {
        std::string name, bytes, why;
    } cases[] = {
        {"unpacked text", slurp(fs::path(TEST_SOURCE_DIR) / "assets" / "config" / "F16.ini"),
         "bad check byte (damaged, or not a packed store)"},
        {"damaged", damaged, "bad check byte (damaged, or not a packed store)"},
        {"one byte", packed.substr(0, 1), "too short (1 byte)"},
        {"empty", "", "too short (0 bytes)"},
    };
    // The load warning ends with the MainGauge beep at frame 0, which events.csv must also log
    // with its 440 Hz and 300 ms.
    const std::string beep =
        "; Window00/gauge00 zentra!MainGauge beeped (440 Hz, 300 ms) at 0.000 s, frame 0";
    const std::string cause =
        " never drew anything but black: the configuration store did not load";
    // dataWithStore rewrites the same path each time, so each case replaces the previous store.
    for (const auto& c : cases) {
        const fs::path data = dataWithStore(c.bytes);
        EXPECT_EQ(run("--data " + data.string()),
                  (std::vector<std::string>{
                      "warning: configuration store " + (data / "Calvera" / "F16.bin").string() +
                          " did not load: " + c.why + beep,
                      "warning: " + kPfd + cause, "warning: " + kNd + cause,
                      "warning: " + kEicas + cause, "warning: " + kDebug + cause}))
            << c.name;
        EXPECT_NE(slurp(dir_ / "out" / "events.csv")
                      .find("0.000,0,beep,440,300,Window00/gauge00 zentra!MainGauge,\n"),
                  std::string::npos)
            << c.name;
    }
    // An empty data folder has no store file at all, which is reported as "missing"; only the
    // first warning line is checked.
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "data");
    EXPECT_EQ(run("--data " + (dir_ / "data").string()).at(0),
              "warning: configuration store " + (dir_ / "data" / "Calvera" / "F16.bin").string() +
                  " did not load: missing" + beep);
}

// Of the pictures at 0 and 0.5 s, only the one at 0 s comes before the first paint, so exactly one
// warning is expected. The frames at which the PFD and Debug first drew are not fixed, so only
// prefixes are matched.
TEST_F(DarkDisplayWarnings, APictureBeforeTheFirstPaintSaysWhenTheDisplaysFirstDrew) {
    const auto err = run("--at 0,0.5");
    ASSERT_EQ(err.size(), 1u);
    EXPECT_EQ(err[0].rfind("warning: window00-0000.000.png was taken at frame 0 (0.000 s), before "
                           "Window00/gauge01 zentra!PFD (frame ",
                           0),
              0u)
        << err[0];
    EXPECT_NE(err[0].find("Window00/gauge02 zentra!Debug (frame "), std::string::npos) << err[0];
}

}  // namespace
