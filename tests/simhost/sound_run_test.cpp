// A run with the altimeter module: the mixdown and the sound log agree with
// the heights flown, measured in the file simhost wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"
#include "tests/support/wave_audio.h"

namespace {

namespace fs = std::filesystem;

// The scenario's click names the second gauge by this same label, pellix!F16 Switch, so the two
// texts must change together.
constexpr const char* kPanel =
    "[Window00]\nident=0\nsize=100,60\nvisible=1\n"
    "gauge00=pellix!Probe, 0, 0\n"
    "gauge01=pellix!F16 Switch, 40, 0\n";

// Switch on at 1 s; 150 ft, then 55 ft from frame 37, then 15 ft from frame 73.
constexpr const char* kScenario =
    "duration 6\n"
    "0 set on_ground 0\n"
    "0 set height_above_ground 150\n"
    "1 click 0 \"pellix!F16 Switch\" 10 20\n"
    "2 set height_above_ground 150\n"
    "2.05 set height_above_ground 55\n"
    "4 set height_above_ground 55\n"
    "4.05 set height_above_ground 15\n";

// Writes a frame's time as the sound log does, at 18 frames a second with four decimals: frame 37
// gives 2.05555…, written 2.0556. The expected log is compared as exact text, so the rounding must
// match.
std::string frameTime(int frame) {
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", frame / 18.0);
    return t;
}

TEST(SimhostSound, MixdownAndSoundLogFollowTheHeights) {
    const fs::path dir = test_support::freshTestFolder();
    test_support::writeFile((dir / "p.ini").string(), kPanel);
    test_support::writeFile((dir / "s.scn").string(), kScenario);
    const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                            GAUGE_MODULE_DIR + " --panel " + (dir / "p.ini").string() +
                            " --scenario " + (dir / "s.scn").string() + " --out " +
                            (dir / "out").string() + " --audio " + (dir / "mix.wav").string() +
                            " > " + (dir / "log").string() + " 2>&1";
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
        << test_support::readFile((dir / "log").string());

    // Frame 37 is the first frame past 2.05 s (36.9 frames) and 73 the first past 4.05 s (72.9),
    // so each height change sounds there; at 73 one tone's stop and the next one's loop share a
    // time.
    const std::string want = "time,module,resource,action,volume\n" +  //
                             frameTime(37) + ",pellix,4101,loop,-2100\n" + frameTime(73) +
                             ",pellix,4101,stop,-2100\n" + frameTime(73) +
                             ",pellix,4097,loop,-2100\n" +
                             // The module's last probe window goes at the end of the run.
                             frameTime(109) + ",pellix,4097,stop,-2100\n";
    EXPECT_EQ(test_support::readFile((dir / "out" / "sounds.csv").string()), want);
    EXPECT_FALSE(fs::exists(dir / "out" / "audio.wav"));  // --audio put it elsewhere

    const auto mix = test_support::readMonoWav((dir / "mix.wav").string());
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->rate, 16000u);
    // 109 frames at 16000 samples a second is 96888.9 samples, rounded to 96889.
    EXPECT_EQ(mix->samples.size(), static_cast<size_t>(std::llround(109 / 18.0 * 16000)));
    // Silence before frame 37, though the switch is on from 1 s; the height there is still 150 ft.
    EXPECT_EQ(test_support::rmsLevel(mix->window(0.0, 37 / 18.0)), 0.0);
    // RMS of a sine whose peak is 21 dB below 1: 10^(-1.05) ≈ 0.0891, divided by √2, ≈ 0.0630.
    const double level = std::pow(10.0, -21.0 / 20) / std::sqrt(2.0);
    // Each window runs exactly between two log entries, so it holds one tone only, and its zero
    // crossings give the pitch.
    const auto fifty = mix->window(37 / 18.0, 73 / 18.0);
    EXPECT_NEAR(test_support::zeroCrossingHz(fifty, 16000), 334.0, 1.0);
    EXPECT_NEAR(test_support::rmsLevel(fifty), level, 0.002);
    const auto ten = mix->window(73 / 18.0, 109 / 18.0);
    EXPECT_NEAR(test_support::zeroCrossingHz(ten, 16000), 477.0, 1.0);
    EXPECT_NEAR(test_support::rmsLevel(ten), level, 0.002);
}

}  // namespace
