// The built pellix module, loaded as the host loads it, flown through
// heights with a stand-in host; what it plays is taken from the sound log
// and measured in the mixdown.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/gauge_interface.h"
#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/window_lookup.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_audio.h"

namespace {

namespace pa = platform::audio;

// Host variables by id for the module's lookupVar; ids left unset read as 0.
std::map<int, double> gVars;

// Installed as the panels table's lookupVar, it fills the variable's numeric value from gVars.
void lookupVar(host::ModuleVar* v) {
    const auto it = gVars.find(v->id);
    v->value.n = it == gVars.end() ? 0.0 : it->second;
}

// Defaulted equality lets whole expected event lists be compared with EXPECT_EQ; operator<< below
// prints them when a check fails.
struct Heard {
    double time;
    int resource;
    pa::SoundAction action;
    int volume;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.time << " " << pa::actionName(h.action) << " " << h.resource << " " << h.volume;
}

class PellixTest : public ::testing::Test {
  protected:
    // Each test mixes into a WAV file in its own temp directory and logs every start and stop
    // through the observer. The window class is registered first because, as the last test shows,
    // the probe stays silent without it.
    void SetUp() override {
        platform::win32::registerWindowClass("FS98MAIN");
        pa::setOutput(pa::makeWavFileOutput(mixPath_, 16000));
        pa::setSoundObserver([this](const pa::SoundEvent& e) {
            heard_.push_back({e.time, e.tag, e.action, e.volume});
        });
        table_.lookupVar = lookupVar;
        // Loads the built module with its symbols bound at once. The panels table must be placed
        // in its ImportTable before any gauge callback reads a variable.
        module_ = dlopen((GAUGE_MODULE_DIR + "/pellix.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        auto* imports = static_cast<host::ImportTable*>(dlsym(module_, "ImportTable"));
        linkage_ = static_cast<host::Linkage*>(dlsym(module_, "Linkage"));
        ASSERT_TRUE(imports && linkage_);
        imports->panels.table = &table_;
        probe_ = gauge("Probe");
    }
    void TearDown() override {
        pa::setSoundObserver({});
        pa::setOutput(nullptr);
        platform::win32::unregisterWindowClass("FS98MAIN");
    }

    host::GaugeHeader* gauge(const char* name) {
        // Walks the null-terminated gauge list by name; a missing name fails the test and returns
        // null.
        for (host::GaugeHeader** g = linkage_->gauges; *g; ++g) {
            if (std::strcmp((*g)->name, name) == 0) return *g;
        }
        ADD_FAILURE() << "no gauge " << name;
        return nullptr;
    }
    // Passes one service id to the gauge's callback, with 0 as the third argument.
    void service(host::GaugeHeader* g, int32_t id) { g->callback(g, id, 0); }

    // A left click on a switch's toggle area, through its mouse function.
    int32_t click(const char* name, uint32_t flags = host::kMouseLeftSingle) {
        host::GaugeHeader* g = gauge(name);
        host::Point p{5, 5};
        // Calls the function of the gauge's second mouse rectangle at point (5, 5). The test below
        // gets 1 back whether or not the flags toggle.
        return g->mouseRects[1].function(&p, flags);
    }
    double iconValue(const char* name) {
        // The switch's shown value: the first child of its first element, read through that icon's
        // own callback.
        auto* icon = reinterpret_cast<host::Icon*>(gauge(name)->elementList[0]->children[0]);
        return icon->callback(&icon->header, &icon->source);
    }

    // One frame at `heightFeet` above the ground: the mix runs up to it,
    // then the probe's pre-draw.
    void frame(double heightFeet, bool onGround = false) {
        // Each frame moves the sim time on by exactly 1 s, so the logged events carry whole-second
        // times.
        time_ += 1.0;
        gVars[604] = time_;
        gVars[60] = onGround ? 1.0 : 0.0;
        // The height goes in as feet / 3.2808, moved half a foot away from zero: 10 ft is stored
        // as 10.5 / 3.2808 and −3 ft as −3.5 / 3.2808.
        gVars[614] = (heightFeet + (heightFeet < 0 ? -0.5 : 0.5)) / 3.2808;
        // The mix is advanced before the pre-draw, so a tone started now is logged at this frame's
        // time.
        pa::advanceTo(time_);
        service(probe_, host::kPreDraw);
    }

    test_support::TempDir dir_{"pellix"};
    std::string mixPath_ = dir_.file("mix.wav");
    host::PanelsTable table_;
    void* module_ = nullptr;
    host::Linkage* linkage_ = nullptr;
    host::GaugeHeader* probe_ = nullptr;
    std::vector<Heard> heard_;
    double time_ = 0.0;
};

// Both switch gauges read and flip one shared state. A wheel-up event leaves that state alone,
// though the mouse function still returns 1.
TEST_F(PellixTest, SwitchesShareOneStateAndToggleOnLeftClicks) {
    EXPECT_EQ(iconValue("F16 Switch"), 0.0);
    EXPECT_EQ(click("F16 Switch"), 1);
    EXPECT_EQ(iconValue("F16 Switch"), 1.0);
    EXPECT_EQ(iconValue("Mirage 2000 Switch"), 1.0);
    EXPECT_EQ(click("Mirage 2000 Switch", host::kMouseWheelUp), 1);  // not a toggle
    EXPECT_EQ(iconValue("Mirage 2000 Switch"), 1.0);
    EXPECT_EQ(click("Mirage 2000 Switch"), 1);
    EXPECT_EQ(iconValue("F16 Switch"), 0.0);
}

TEST_F(PellixTest, SilentWhenSwitchedOffOrOnTheGround) {
    service(probe_, host::kConnectToWindow);
    // With the switch still off, frames at 50, 5 and 95 ft stay silent. Switched on but on the
    // ground, so do 50, 5 and 0 ft.
    for (double h : {50.0, 5.0, 95.0}) frame(h);  // switch off
    click("F16 Switch");
    for (double h : {50.0, 5.0, 0.0}) frame(h, true);  // on the ground
    EXPECT_TRUE(heard_.empty());
    frame(50.0);
    // The first airborne frame at 50 ft loops 4096 + 50 / 10 = 4101.
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].resource, 4101);
    // Turning it off stops the tone.
    click("F16 Switch");
    frame(50.0);
    // Switching off stops the tone at the next frame, with the −2100 volume it was started at.
    EXPECT_EQ(heard_.back(), (Heard{time_, 4101, pa::SoundAction::Stop, -2100}));
}

TEST_F(PellixTest, DescentStepsThroughTheBandsAndEachChangeStopsTheLastTone) {
    service(probe_, host::kConnectToWindow);
    click("F16 Switch");
    std::vector<Heard> want;
    // Heights 105, 95 … 5 fall at times 1 to 11. 105 ft plays nothing, and every other height
    // loops 4096 + h / 10 (95 gives 4105, 5 gives 4096). From 85 ft down, each first stops the
    // band above.
    for (int h = 105, t = 1; h > 0; h -= 10, ++t) {
        frame(h);
        if (h > 100) continue;
        const int resource = 4096 + h / 10;
        if (resource != 4105)
            want.push_back({double(t), resource + 1, pa::SoundAction::Stop, -2100});
        want.push_back({double(t), resource, pa::SoundAction::Loop, -2100});
    }
    EXPECT_EQ(heard_, want);
    // The tones, measured in the mixdown: each band held for one second.
    pa::advanceTo(time_ + 1.0);
    auto out = pa::takeOutput();
    ASSERT_TRUE(out->finish());
    const auto mix = test_support::readMonoWav(mixPath_);
    ASSERT_TRUE(mix);
    // The expected frequency in Hz for each band index from 0 to 9.
    const double tones[] = {573, 477, 430, 382, 350, 334, 318, 302, 286, 271};
    // Only the 105 ft frame at 1 s comes before the first tone at 2 s.
    EXPECT_EQ(test_support::rmsLevel(mix->window(0.0, 2.0)), 0.0);  // above 100 ft
    for (int band = 9; band >= 0; --band) {
        // Band 9 starts at 2 s and band 0 at 11 s. The inner 0.1–0.9 s of each second is measured,
        // at the −21 dB that volume −2100 gives.
        const double start = 2.0 + (9 - band);
        const auto w = mix->window(start + 0.1, start + 0.9);
        EXPECT_NEAR(test_support::zeroCrossingHz(w, 16000), tones[band], 1.0) << band;
        EXPECT_NEAR(test_support::rmsLevel(w), std::pow(10.0, -21.0 / 20) / std::sqrt(2.0), 0.002)
            << band;
    }
}

TEST_F(PellixTest, HoldingABandKeepsItsToneAndClimbingTo100FeetStopsIt) {
    service(probe_, host::kConnectToWindow);
    click("F16 Switch");
    // Five frames at 45 ft loop 4100 once, at 1 s. 95 ft at 6 s swaps it for 4105, 100 ft at 7 s
    // stops 4105 with no new tone, and 150 ft adds nothing.
    for (int i = 0; i < 5; ++i) frame(45);
    frame(95);
    frame(100);
    frame(150);
    const std::vector<Heard> want = {{1, 4100, pa::SoundAction::Loop, -2100},
                                     {6, 4100, pa::SoundAction::Stop, -2100},
                                     {6, 4105, pa::SoundAction::Loop, -2100},
                                     {7, 4105, pa::SoundAction::Stop, -2100}};
    EXPECT_EQ(heard_, want);
}

TEST_F(PellixTest, BandEdgesAndHeightsBelowZero) {
    service(probe_, host::kConnectToWindow);
    click("F16 Switch");
    const struct {
        double feet;
        int resource;
    } cases[] = {{10, 4097}, {9, 4096}, {19, 4097}, {20, 4098}, {99, 4105}, {0, 4096}, {-3, 4096}};
    for (const auto& c : cases) {
        // The 200 ft frame stops the previous case's tone, so each case's last event is its own
        // loop.
        frame(200);  // silence between cases
        heard_.clear();
        frame(c.feet);
        ASSERT_FALSE(heard_.empty()) << c.feet;
        EXPECT_EQ(heard_.back().resource, c.resource) << c.feet;
        EXPECT_EQ(heard_.back().action, pa::SoundAction::Loop) << c.feet;
    }
}

TEST_F(PellixTest, SameSimTimeDoesNothingAndTonesNeedAConnectedProbe) {
    click("F16 Switch");
    frame(45);  // no probe window yet: no tone set
    EXPECT_TRUE(heard_.empty());
    service(probe_, host::kConnectToWindow);
    frame(45);
    ASSERT_EQ(heard_.size(), 1u);
    gVars[614] = 25.5 / 3.2808;
    // Because the SimTime has not moved, the new 25.5 ft height is ignored and nothing is logged.
    service(probe_, host::kPreDraw);  // the same SimTime as the last frame
    EXPECT_EQ(heard_.size(), 1u);
    frame(25);
    // At the next second, 25 ft stops the 45 ft tone and loops 4098, which makes two more events.
    EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(PellixTest, TonesLastUntilTheLastProbeDisconnects) {
    service(probe_, host::kConnectToWindow);
    // After two connects, one disconnect keeps the tone set: the 35 ft tone plays on without a new
    // start at 2 s.
    service(probe_, host::kConnectToWindow);
    click("F16 Switch");
    frame(35);
    service(probe_, host::kDisconnect);
    frame(35);
    frame(25);
    ASSERT_EQ(heard_.size(), 3u);  // 4099 on, then off for 4098
    EXPECT_EQ(heard_[2], (Heard{3, 4098, pa::SoundAction::Loop, -2100}));
    service(probe_, host::kDisconnect);
    // The last disconnect stops the playing tone at once, still at time 3.
    EXPECT_EQ(heard_.back(), (Heard{3, 4098, pa::SoundAction::Stop, -2100}));
    const size_t count = heard_.size();
    frame(15);  // the tone set is gone
    EXPECT_EQ(heard_.size(), count);
    // A later connect makes a new tone set.
    service(probe_, host::kConnectToWindow);
    frame(15);
    EXPECT_EQ(heard_.back(), (Heard{5, 4097, pa::SoundAction::Loop, -2100}));
}

TEST_F(PellixTest, NoSoundOutputOrNoMainWindowLeavesTheProbeSilent) {
    click("F16 Switch");
    pa::setOutput(nullptr);
    // A connect with no output makes no tone set, and neither does one with output but no main
    // window class. Each stays silent even after the missing part returns.
    service(probe_, host::kConnectToWindow);
    frame(45);
    service(probe_, host::kDisconnect);
    pa::setOutput(pa::makeNullOutput(16000));
    platform::win32::unregisterWindowClass("FS98MAIN");
    service(probe_, host::kConnectToWindow);
    frame(15);
    service(probe_, host::kDisconnect);
    EXPECT_TRUE(heard_.empty());
    // Both back: the next tone set sounds.
    platform::win32::registerWindowClass("FS98MAIN");
    service(probe_, host::kConnectToWindow);
    frame(15);
    EXPECT_EQ(heard_.size(), 1u);
}

}  // namespace
