// The default run as a person hears it: the altimeter tones of the landing
// measured in the mixdown at the times the sound log gives, and the voice
// warnings at the moments the default scenario raises them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"
#include "tests/support/wave_audio.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 18;
constexpr double kRunEnd = 202.0;
constexpr double kTouchdown = 193.6;
constexpr double kLongestVoice = 1.555;  // seconds, orvane's 4100

struct Logged {
    double time;
    std::string module;
    int resource;
    std::string action;
};

std::vector<Logged> readSoundLog(const std::string& path) {
    std::vector<Logged> log;
    std::istringstream lines(test_support::readFile(path));
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string time, module, resource, action;
        std::getline(f, time, ',');
        std::getline(f, module, ',');
        std::getline(f, resource, ',');
        std::getline(f, action, ',');
        log.push_back({std::stod(time), module, std::stoi(resource), action});
    }
    return log;
}

// Runs the built-in defaults once per test program with --audio.
struct DefaultRun {
    fs::path out;
    std::vector<Logged> log;
};

const DefaultRun& defaultRun() {
    static DefaultRun run = [] {
        DefaultRun r;
        const fs::path dir = test_support::freshTestFolder("default_sound_");
        r.out = dir / "out";
        const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --out " +
                                r.out.string() + " --audio " + (r.out / "audio.wav").string() +
                                " > " + (dir / "log").string() + " 2>&1";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
            << test_support::readFile((dir / "log").string());
        r.log = readSoundLog((r.out / "sounds.csv").string());
        return r;
    }();
    return run;
}

// The voices' spans, which the tone measurements keep clear of.
bool voiceSounds(const std::vector<Logged>& log, double from, double to) {
    return std::any_of(log.begin(), log.end(), [&](const Logged& e) {
        return e.module == "orvane" && e.action == "play" && e.time < to &&
               e.time + kLongestVoice > from;
    });
}

TEST(DefaultRunSound, LandingTonesStepDownToTouchdownAtTheirFrequencies) {
    const DefaultRun& run = defaultRun();
    std::vector<Logged> tones;
    for (const Logged& e : run.log)
        if (e.module == "pellix") tones.push_back(e);
    ASSERT_FALSE(tones.empty());

    // The last 100 ft: each band's tone in turn, each change a stop and a
    // loop at one time, and silence from touchdown.
    std::vector<int> landing;
    auto from = std::find_if(tones.begin(), tones.end(),
                             [](const Logged& e) { return e.time > 100 && e.action == "loop"; });
    for (auto e = from; e != tones.end(); ++e) {
        if (e->action == "loop") landing.push_back(e->resource);
        if (e->action == "stop" && e + 1 != tones.end()) {
            EXPECT_EQ(e[1].time, e->time);
            EXPECT_EQ(e[1].action, "loop");
        }
    }
    EXPECT_EQ(landing,
              (std::vector<int>{4105, 4104, 4103, 4102, 4101, 4100, 4099, 4098, 4097, 4096}));
    EXPECT_EQ(tones.back().action, "stop");
    EXPECT_NEAR(tones.back().time, kTouchdown, kFrame);

    // Every tone, measured in the mixdown between its start and the next
    // change of the log.
    const auto mix = test_support::readMonoWav((run.out / "audio.wav").string());
    ASSERT_TRUE(mix);
    EXPECT_NEAR(mix->samples.size() / double(mix->rate), kRunEnd + kFrame, 0.001);
    const std::map<int, double> hz = {{4096, 573}, {4097, 477}, {4098, 430}, {4099, 382},
                                      {4100, 350}, {4101, 334}, {4102, 318}, {4103, 302},
                                      {4104, 286}, {4105, 271}};
    const double level = std::pow(10.0, -21.0 / 20) / std::sqrt(2.0);
    int measured = 0;
    for (size_t i = 0; i + 1 < tones.size(); ++i) {
        if (tones[i].action != "loop") continue;
        const double start = tones[i].time + 0.02, end = tones[i + 1].time - 0.02;
        if (end - start < 0.3 || voiceSounds(run.log, start, end)) continue;
        const auto w = mix->window(start, end);
        EXPECT_NEAR(test_support::zeroCrossingHz(w, mix->rate), hz.at(tones[i].resource), 1.0)
            << tones[i].resource << " at " << tones[i].time;
        EXPECT_NEAR(test_support::rmsLevel(w), level, 0.002) << tones[i].resource;
        ++measured;
    }
    EXPECT_GE(measured, 10);
    // Before the first tone and after touchdown: nothing sounds.
    EXPECT_EQ(test_support::rmsLevel(mix->window(tones.back().time + 0.01, kRunEnd)), 0.0);
    if (!voiceSounds(run.log, 0, tones.front().time)) {
        EXPECT_EQ(test_support::rmsLevel(mix->window(0, tones.front().time)), 0.0);
    }
}

TEST(DefaultRunSound, VoiceWarningsSoundAtTheScenariosMoments) {
    if (!fs::exists(fs::path(GAUGE_MODULE_DIR) / "orvane.so"))
        GTEST_SKIP() << "the orvane module is not in " << GAUGE_MODULE_DIR
                     << ": its voice warnings cannot sound yet";
    const DefaultRun& run = defaultRun();
    std::map<int, std::vector<double>> plays;
    for (const Logged& e : run.log) {
        if (e.module != "orvane") continue;
        EXPECT_EQ(e.action, "play") << e.resource << " at " << e.time;
        plays[e.resource].push_back(e.time);
    }
    const auto expectAt = [&](int resource, std::vector<double> want) {
        const std::vector<double>& got = plays[resource];
        ASSERT_EQ(got.size(), want.size()) << resource << ": " << testing::PrintToString(got);
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], kFrame / 2) << resource << " play " << i;
    };
    // Gear all up at 35 s after the take-off; all down at 92 s (down at the
    // start, which is not announced).
    expectAt(4099, {35.0});
    expectAt(4100, {92.0});
    // Stall from 29 s to 34.2 s: at once, then each first frame more than 2 s on.
    expectAt(4102, {29.0, 29.0 + 37 * kFrame, 29.0 + 74 * kFrame});
    // The low value from 140 s to 155 s, every 10 s: clear of the landing tones.
    expectAt(4101, {140.0, 140.0 + 181 * kFrame});
    // Sink rate at the bottom of the hard descent with the gear up, and only there.
    ASSERT_FALSE(plays[4097].empty());
    for (double t : plays[4097]) {
        EXPECT_GT(t, 70.0);
        EXPECT_LT(t, 78.0);
    }
    // Never below 50 ft with the gear up; 4098 is never said.
    EXPECT_TRUE(plays[4096].empty());
    EXPECT_TRUE(plays[4098].empty());
}

}  // namespace
