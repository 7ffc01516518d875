// The voice warnings over the real mixer and the committed voice samples:
// what they start is taken from the mixer's sound log.
#include "orvane/voice/voice_warnings.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/window_lookup.h"
#include "tests/support/voice_module.h"
#include "tests/support/wave_audio.h"

namespace {

namespace pa = platform::audio;
using orvane::VoiceInputs;
using orvane::VoiceWarnings;

constexpr double kFrame = 1.0 / 18;

enum class Gear { Up, Moving, Down };

VoiceInputs at(double time, double feet, double fps = 0.0, Gear gear = Gear::Down) {
    VoiceInputs in;
    in.simTime = time;
    in.heightFeet = feet;
    in.verticalSpeedFps = fps;
    in.gearAllUp = gear == Gear::Up;
    in.gearAllDown = gear == Gear::Down;
    in.lowValue = 5000.0;
    return in;
}

struct Heard {
    double time;
    int resource;
    pa::SoundAction action;
    int volume;
};

class VoiceWarningsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::win32::registerWindowClass("FS98MAIN");
        pa::setOutput(pa::makeNullOutput(16000));
        pa::setSoundObserver([this](const pa::SoundEvent& e) {
            heard_.push_back({e.time, e.tag, e.action, e.volume});
        });
        ASSERT_EQ(module_.count(), 7u);
    }
    void TearDown() override {
        pa::setSoundObserver({});
        pa::setOutput(nullptr);
        platform::win32::unregisterWindowClass("FS98MAIN");
    }

    // One simulation step: the mix runs up to its time, then the warnings.
    void step(VoiceWarnings& w, const VoiceInputs& in) {
        pa::advanceTo(in.simTime);
        w.run(in);
    }
    // Steps of one frame from `from` up to `to`, every input but the time as `in`.
    void hold(VoiceWarnings& w, VoiceInputs in, double from, double to) {
        for (int i = 0; from + i * kFrame < to + 1e-9; ++i) {
            in.simTime = from + i * kFrame;
            step(w, in);
        }
    }

    // Start times of each play (once) of `resource`, all at full volume.
    std::vector<double> plays(int resource) const {
        std::vector<double> t;
        for (const Heard& h : heard_) {
            if (h.resource != resource) continue;
            EXPECT_EQ(h.action, pa::SoundAction::Play) << resource << " at " << h.time;
            EXPECT_EQ(h.volume, 0) << resource;
            t.push_back(h.time);
        }
        return t;
    }
    std::vector<int> resources() const {
        std::vector<int> r;
        for (const Heard& h : heard_) r.push_back(h.resource);
        return r;
    }

    test_support::VoiceModule module_{TEST_SOURCE_DIR};
    std::vector<Heard> heard_;
};

// The mix clock runs in whole output samples.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.0 / 16000) << i;
}

TEST_F(VoiceWarningsTest, LowHeightWithTheGearNotDownRepeatsEachTimeTheVoiceEnds) {
    VoiceWarnings w(module_.install());
    // Gear up at 40 ft, level: the 1.070 s voice again at the first frame
    // after each end.
    hold(w, at(0, 40, 0, Gear::Up), 1.0, 4.0);
    expectTimes(plays(4096), {1.0, 1.0 + 20 * kFrame, 1.0 + 40 * kFrame});
    EXPECT_EQ(resources(), (std::vector<int>{4096, 4096, 4096}));  // nothing else
}

TEST_F(VoiceWarningsTest, LowHeightAndSinkRateByGearHeightAndDescent) {
    const struct {
        Gear gear;
        double feet, fps;
        std::vector<int> want;
    } cases[] = {
        {Gear::Up, 400, -45, {4097}},  // -10 x -45 = 450 > 400
        {Gear::Up, 400, -35, {}},
        {Gear::Up, 400, -40, {}},  // reaching the ground in exactly 10 s
        {Gear::Moving, 400, -45, {4097}},
        {Gear::Down, 400, -45, {}},
        {Gear::Down, 10, 0, {}},
        {Gear::Down, 10, -5, {}},
        {Gear::Up, 49.9, 0, {4096}},
        {Gear::Moving, 20, -3, {4096, 4097}},
        {Gear::Up, 50, 0, {}},
        {Gear::Up, 0, 0, {4096}},
        {Gear::Up, 3000, 10, {}},  // climbing
    };
    for (const auto& c : cases) {
        heard_.clear();
        VoiceWarnings w(module_.install());
        step(w, at(pa::mixedSeconds() + 1.0, c.feet, c.fps, c.gear));
        EXPECT_EQ(resources(), c.want) << c.feet << " ft at " << c.fps << " ft/s";
    }
}

TEST_F(VoiceWarningsTest, GearChangesAreAnnouncedOnceButNotTheStateAtTheFirstRun) {
    const struct {
        Gear first;
        std::vector<Gear> then;
        std::vector<int> want;
    } cases[] = {
        {Gear::Down, {Gear::Down}, {}},
        {Gear::Up, {Gear::Up}, {}},
        // Retraction from all down: once, when every leg reads up.
        {Gear::Down, {Gear::Moving, Gear::Moving, Gear::Up, Gear::Up}, {4099}},
        {Gear::Up, {Gear::Moving, Gear::Down, Gear::Down, Gear::Moving, Gear::Up}, {4100, 4099}},
        // Legs in transit at the first run: whichever end they reach is news.
        {Gear::Moving, {Gear::Down}, {4100}},
        {Gear::Moving, {Gear::Up}, {4099}},
        // Down again without having been all up.
        {Gear::Down, {Gear::Moving, Gear::Down}, {4100}},
    };
    for (const auto& c : cases) {
        heard_.clear();
        VoiceWarnings w(module_.install());
        double t = pa::mixedSeconds() + 1.0;
        step(w, at(t, 3000, 0, c.first));
        for (Gear g : c.then) step(w, at(t += 2.0, 3000, 0, g));
        EXPECT_EQ(resources(), c.want) << testing::PrintToString(c.want);
    }
}

TEST_F(VoiceWarningsTest, StallAndLowValueRepeatWhileTheyHold) {
    VoiceWarnings w(module_.install());
    // Stall held for 5 s: at once, then each time more than 2 s have passed.
    VoiceInputs stall = at(0, 3000);
    stall.stalling = true;
    hold(w, stall, 10.0, 15.0);
    expectTimes(plays(4102), {10.0, 10.0 + 37 * kFrame, 10.0 + 74 * kFrame});
    // The value at 1000 is not low; below it, every 10 s.
    VoiceInputs low = at(0, 3000);
    low.lowValue = 1000.0;
    hold(w, low, 20.0, 22.0);
    EXPECT_TRUE(plays(4101).empty());
    low.lowValue = 999.0;
    hold(w, low, 22.0, 45.0);
    expectTimes(plays(4101), {22.0, 22.0 + 181 * kFrame, 22.0 + 362 * kFrame});
}

TEST_F(VoiceWarningsTest, ARepeatIsCountedFromAStepWhoseVoiceWasStillPlaying) {
    // A 3 s stall voice: still playing when the next warning falls due.
    module_.replace(4102, test_support::makeWave({1, 1, 16000, 16, {}},
                                                 test_support::sine16(400, 16000, 48000, 0.5)));
    VoiceWarnings w(module_.install());
    VoiceInputs stall = at(0, 3000);
    stall.stalling = true;
    hold(w, stall, 10.0, 16.0);
    // Due at 12.06 but playing: not restarted, and the next is due after 14.06.
    expectTimes(plays(4102), {10.0, 10.0 + 74 * kFrame});
}

TEST_F(VoiceWarningsTest, RepeatsSoundAtOnceTheFirstTimeAndAfterTheClockGoesBack) {
    VoiceWarnings w(module_.install());
    VoiceInputs stall = at(0.5, 3000);
    stall.stalling = true;
    step(w, stall);  // within 2 s of time 0, still the first stall
    stall.simTime = 100.0;
    step(w, stall);
    // A flight reloaded with its clock back at 5 s: the stall is news again.
    stall.simTime = 105.0;
    pa::advanceTo(stall.simTime);
    stall.simTime = 5.0;
    w.run(stall);
    EXPECT_EQ(plays(4102).size(), 3u);
}

TEST_F(VoiceWarningsTest, AMissingVoiceIsSkippedAndTheOthersStillSound) {
    module_.remove(4097);
    VoiceWarnings w(module_.install());
    step(w, at(1.0, 40, -45, Gear::Up));
    EXPECT_EQ(resources(), (std::vector<int>{4096}));
}

TEST_F(VoiceWarningsTest, NoSoundOutputOrNoMainWindowKeepsEveryWarningSilent) {
    for (bool noOutput : {true, false}) {
        heard_.clear();
        if (noOutput)
            pa::setOutput(nullptr);
        else
            platform::win32::unregisterWindowClass("FS98MAIN");
        VoiceWarnings w(module_.install());
        VoiceInputs all = at(1.0, 20, -45, Gear::Moving);
        all.stalling = true;
        all.lowValue = 0.0;
        w.run(all);
        all.gearAllUp = true;
        all.simTime = 20.0;
        w.run(all);
        // The set is made once: sound coming later does not bring it back.
        if (noOutput)
            pa::setOutput(pa::makeNullOutput(16000));
        else
            platform::win32::registerWindowClass("FS98MAIN");
        all.simTime = 40.0;
        w.run(all);
        EXPECT_TRUE(heard_.empty()) << noOutput;
    }
}

}  // namespace
