// simhost view in this process under an X server of its own: the window,
// clicks and wheel steps sent as a scenario's are, the keys, the picture
// against the offline run's, and a clean end.
#include "simhost/live_view.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/png_writer.h"
#include "simhost/shared_data_block.h"
#include "simhost/simulator.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"
#include "tests/support/xvfb_server.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

// The main panel is 200×150 on a 10,20,30 background, which as a pixel is 0xFF0A141E, with the
// test gauge drawn at 10,10 in 128×96. Window01 is a hidden popup with ident 10104, and VCockpit01
// is a 64×48 virtual cockpit screen.
const char* kPanel =
    "[Window00]\n"
    "size=200,150\n"
    "background=10,20,30\n"
    "gauge00=fixture_gauges!Test Gauge, 10, 10, 128, 96\n"
    "[Window01]\n"
    "ident=10104\n"
    "size=128,96\n"
    "visible=0\n"
    "gauge00=fixture_gauges!Test Gauge, 0, 0, 128, 96\n"
    "[VCockpit01]\n"
    "size=64,48\n"
    "gauge00=fixture_gauges!Test Gauge, 0, 0\n";

// Runs a probe's step at the frame it names, then quits with Esc.
class ScriptedProbe : public LiveViewProbe {
  public:
    using Step = std::function<void(Simulator&, const LiveFrame&)>;
    // Steps keyed by the frame number they run at.
    std::map<int64_t, Step> steps;
    // Esc is pushed at this frame; -1 never matches, which leaves the quit to a step.
    int64_t quitAt = 6;
    std::vector<LiveFrame> frames;  // as shown, screenshots kept for the last only

    // Runs on each frame shown: it keeps the frame, drops the pixels of the one before to bound
    // memory, runs that frame's step and then, at quitAt, pushes Esc.
    void shown(Simulator& sim, const LiveFrame& f) override {
        frames.push_back(f);
        if (frames.size() > 1) frames[frames.size() - 2].screenshot.pixels.clear();
        if (auto it = steps.find(f.frame); it != steps.end()) it->second(sim, f);
        if (f.frame == quitAt) key(f.cockpitWindowId, SDLK_ESCAPE);
    }

    // Pushes a key-down only, onto SDL's event queue for the view to read.
    static void key(uint32_t window, SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
    static void closeWindow(uint32_t window) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&e);
    }
};

enum class Mouse { Click, WheelUp, WheelDown };

struct MouseStep {
    Mouse action;
    int x, y;  // gauge units
};

// Pushes the mouse action at the window pixel that holds the gauge point.
void pushMouse(Simulator& sim, const LiveFrame& f, const std::string& section,
               const std::string& gauge, const MouseStep& m) {
    // The last gauge with that key in the named section wins; a miss records a failure and returns
    // without pushing anything.
    const GaugeInstance* g = nullptr;
    for (const PanelWindow& w : sim.windows()) {
        if (w.layout.section != section) continue;
        for (const GaugeInstance* c : w.gauges) {
            if (c->placement().key == gauge) g = c;
        }
    }
    ASSERT_NE(g, nullptr) << section << " " << gauge;
    // The gauge point's centre is scaled and offset by the gauge's place. At a scale of 2,
    // kPanel's gauge point (30,20) lands at 10 + floor(30.5·2) = 71 and 10 + floor(20.5·2) = 51.
    const int px = g->x() + int(std::floor((m.x + 0.5) * g->scaleX()));
    const int py = g->y() + int(std::floor((m.y + 0.5) * g->scaleY()));
    SDL_Event e{};
    if (m.action == Mouse::Click) {
        e.type = SDL_MOUSEBUTTONDOWN;
        // Fields in SDL_MouseButtonEvent order: type, timestamp, window, mouse id, button, state,
        // one click, padding, x, y.
        e.button = {SDL_MOUSEBUTTONDOWN,
                    0,
                    f.cockpitWindowId,
                    0,
                    SDL_BUTTON_LEFT,
                    SDL_PRESSED,
                    1,
                    0,
                    px,
                    py};
        SDL_PushEvent(&e);
        // The same event, turned into the release, completes the click.
        e.type = e.button.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    } else {
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = f.cockpitWindowId;
        // Positive y is a step up, negative a step down.
        e.wheel.y = m.action == Mouse::WheelUp ? 1 : -1;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        e.wheel.mouseX = px;
        e.wheel.mouseY = py;
        SDL_PushEvent(&e);
    }
}

// (id, parameter) of the key events in an event log file.
std::vector<std::pair<int64_t, int64_t>> keyEvents(const fs::path& csv,
                                                   const std::set<int64_t>& ids) {
    // The pattern skips two fields, needs key_event in the third, and reads id and parameter;
    // other lines fail to match. Order is kept, so the two runs compare event by event.
    std::vector<std::pair<int64_t, int64_t>> out;
    std::istringstream in(test_support::readFile(csv.string()));
    std::string line;
    while (std::getline(in, line)) {
        long long id = 0, parameter = 0;
        if (std::sscanf(line.c_str(), "%*[^,],%*[^,],key_event,%lld,%lld", &id, &parameter) == 2 &&
            ids.count(id)) {
            out.emplace_back(id, parameter);
        }
    }
    return out;
}

// SDL and the X libraries keep a few allocations for the process's life, and
// their code has no frame pointers, so the leak checker cannot tell whose they
// are. The live view's own code is the offline run's, leak-checked elsewhere.
constexpr const char* kNoLeakCheck = "detect_leaks=0";

}  // namespace

// AddressSanitizer reads its default options from this function at start-up; the attributes keep
// it exported and stop it being dropped as unused.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return kNoLeakCheck;
}

namespace {

class LiveView : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without an X server the test is skipped, not failed; the dummy audio driver keeps SDL
        // from needing a sound device.
        if (!xvfb_.ready()) GTEST_SKIP() << "no X server for the live view: " << xvfb_.problem();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // simhost view started by a test inherits it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Joined to any options already set with a colon, so halt_on_error=1 becomes
        // halt_on_error=1:detect_leaks=0.
        setenv("ASAN_OPTIONS",
               (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + kNoLeakCheck).c_str(),
               1);
        // A folder of its own for each test's files.
        dir_ = test_support::freshTestFolder("live_");
    }

    fs::path write(const std::string& name, const std::string& text) {
        test_support::writeFile((dir_ / name).string(), text);
        return dir_ / name;
    }

    // The live view of the panel (empty: the built-in one) flown unpaced.
    int live(const std::string& panel, const std::string& scenario, LiveViewProbe& probe) {
        RunOptions o;
        // Both files go into the test's folder, and the event log is written there too for the
        // comparisons.
        if (!panel.empty()) o.panelFile = write("live.ini", panel).string();
        o.scenarioFile = write("live.scn", scenario).string();
        o.modulesDir = GAUGE_MODULE_DIR;
        o.eventsFile = (dir_ / "live_events.csv").string();
        o.viewFrames = 200;  // only a probe that fails to quit gets this far
        std::ostringstream report, warnings;
        // The report and warnings are not checked; the returned status is.
        return runLiveView(o, report, warnings, &probe);
    }

    // The offline run of the same panel; its status.
    int offline(const std::string& panel, const std::string& scenario, const std::string& args) {
        // Runs the built program through the shell with its output thrown away, writing into out.
        // The status is the exit code, or -1 if the process did not exit normally.
        std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                          GAUGE_MODULE_DIR + " --out " + (dir_ / "out").string() + " --scenario " +
                          write("offline.scn", scenario).string() + " " + args;
        if (!panel.empty()) cmd += " --panel " + write("offline.ini", panel).string();
        const int raw = std::system((cmd + " >/dev/null 2>&1").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    test_support::XvfbServer xvfb_;
    fs::path dir_;
};

// A gauge's mouse actions, live and in a scenario: the same events go out.
struct MouseCase {
    const char* name;
    const char* panel;  // null: the built-in default panel
    const char* window;
    const char* gauge;
    std::vector<MouseStep> steps;
    std::set<int64_t> ids;  // the key events compared
};

// The offline run performs the clicks and wheel steps at 0.1 s, while the live run pushes the same
// actions as SDL events at frame 1. The key events with the listed ids must match in order and
// value.
TEST_F(LiveView, MouseActionsSendWhatTheScenarioClicksSend) {
    const std::vector<MouseCase> cases = {
        {"fixture gauge scaled twice",
         kPanel,
         "Window00",
         "gauge00",
         {{Mouse::Click, 30, 20},
          {Mouse::Click, 2, 42},
          {Mouse::WheelUp, 20, 20},
          {Mouse::WheelDown, 20, 20},
          {Mouse::Click, 60, 2}},
         {70100, 70101, 70102, 70300}},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string scenario = "duration 1\n";
        for (const MouseStep& m : c.steps) {
            scenario += std::string("0.1 ") + (m.action == Mouse::Click ? "click " : "wheel ") +
                        c.window + " " + c.gauge + " " + std::to_string(m.x) + " " +
                        std::to_string(m.y) +
                        (m.action == Mouse::Click     ? ""
                         : m.action == Mouse::WheelUp ? " up"
                                                      : " down") +
                        "\n";
        }
        ASSERT_EQ(offline(c.panel ? c.panel : "", scenario, ""), 0);
        const auto sent = keyEvents(dir_ / "out" / "events.csv", c.ids);
        // An empty list would let two runs that send nothing compare equal.
        ASSERT_FALSE(sent.empty());

        ScriptedProbe probe;
        probe.steps[1] = [&](Simulator& sim, const LiveFrame& f) {
            for (const MouseStep& m : c.steps) pushMouse(sim, f, c.window, c.gauge, m);
        };
        ASSERT_EQ(live(c.panel ? c.panel : "", "duration 1\n", probe), 0);
        EXPECT_EQ(keyEvents(dir_ / "live_events.csv", c.ids), sent);
    }
}

// IAS goes from 100 to 200 over the second. Frame 7 is taken at 7/18 s, which the offline run
// draws with --at to nine decimals, and the two pictures may differ by at most 2 in any colour
// channel.
TEST_F(LiveView, TheWindowShowsWhatTheOfflineRunDraws) {
    const std::string scenario =
        "duration 1\n0 set indicated_airspeed 100\n1 set indicated_airspeed 200\n";
    ScriptedProbe probe;
    probe.quitAt = 7;
    int windowW = 0, windowH = 0;
    probe.steps[7] = [&](Simulator&, const LiveFrame& f) {
        SDL_GetWindowSize(SDL_GetWindowFromID(f.cockpitWindowId), &windowW, &windowH);
    };
    ASSERT_EQ(live(kPanel, scenario, probe), 0);
    EXPECT_EQ(windowW, 200);
    EXPECT_EQ(windowH, 150);
    const WindowPicture& shot = probe.frames.back().screenshot;
    ASSERT_EQ(probe.frames.back().frame, 7);

    char at[32];
    std::snprintf(at, sizeof at, "%.9f", 7.0 / 18.0);
    ASSERT_EQ(offline(kPanel, scenario, std::string("--at ") + at), 0);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    for (const auto& f : fs::directory_iterator(dir_ / "out")) {
        // The offline picture of Window00 is the file starting with window00-; finding none leaves
        // w at 0 and fails the size check.
        if (f.path().filename().string().rfind("window00-", 0) == 0) {
            ASSERT_TRUE(decodePng(test_support::readFile(f.path().string()), px, w, h));
        }
    }
    ASSERT_EQ(w, shot.width);
    ASSERT_EQ(h, shot.height);
    int worst = 0;
    for (size_t i = 0; i < px.size(); ++i) {
        // Only the low three bytes are compared; the top byte is left out.
        for (int shift : {0, 8, 16}) {
            const int a = (px[i] >> shift) & 0xFF, b = (shot.pixels[i] >> shift) & 0xFF;
            worst = std::max(worst, std::abs(a - b));
        }
    }
    EXPECT_LE(worst, 2);
    // Not a blank picture that matches a blank picture: the gauge is drawn.
    EXPECT_NE(shot.pixels[(10 + 40) * 200 + 10 + 40], 0xFF0A141Eu);
}

// Each way quits from frame 2's step, with no Esc from the probe, and the events file must exist
// afterwards.
TEST_F(LiveView, QuitKeysAndClosingTheWindowEndTheView) {
    const std::vector<std::pair<const char*, std::function<void(uint32_t)>>> ways = {
        {"Esc", [](uint32_t w) { ScriptedProbe::key(w, SDLK_ESCAPE); }},
        {"q", [](uint32_t w) { ScriptedProbe::key(w, SDLK_q); }},
        {"window close", [](uint32_t w) { ScriptedProbe::closeWindow(w); }},
    };
    for (const auto& [name, quit] : ways) {
        SCOPED_TRACE(name);
        ScriptedProbe probe;
        probe.quitAt = -1;
        probe.steps[2] = [&](Simulator&, const LiveFrame& f) { quit(f.cockpitWindowId); };
        EXPECT_EQ(live(kPanel, "duration 1\n", probe), 0);
        // Taken before the next frame.
        EXPECT_EQ(probe.frames.back().frame, 2);
        EXPECT_TRUE(fs::exists(dir_ / "live_events.csv"));
    }
}

TEST_F(LiveView, KeysOpenPopupsSwitchTheViewAndTurnTheNdSelectors) {
    ScriptedProbe probe;
    probe.quitAt = 12;
    const uint32_t popup = 1;  // Window01: the first popup, key 1
    std::map<int64_t, double> ndMode, ndRange;
    const auto shared = [](Simulator& sim, const char* field) {
        return sim.sharedData()->get(*findSharedField(field));
    };
    probe.steps[1] = [](Simulator&, const LiveFrame& f) {
        ScriptedProbe::key(f.cockpitWindowId, SDLK_1);
    };
    // Frame 2: key 1 opened Window01's popup at 128×96. It is closed, then m and three ] are
    // pressed, which the shared block shows only from frame 3.
    probe.steps[2] = [&](Simulator& sim, const LiveFrame& f) {
        ASSERT_EQ(f.popupWindowIds.count(popup), 1u);
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(f.popupWindowIds.at(popup)), &w, &h);
        EXPECT_EQ(w, 128);
        EXPECT_EQ(h, 96);
        ScriptedProbe::closeWindow(f.popupWindowIds.at(popup));
        for (SDL_Keycode k : {SDLK_m, SDLK_RIGHTBRACKET, SDLK_RIGHTBRACKET, SDLK_RIGHTBRACKET}) {
            ScriptedProbe::key(f.cockpitWindowId, k);
        }
        ndMode[2] = shared(sim, "nd_mode");
    };
    // Frame 3: the popup is gone and marked hidden; then [, m twice and v are pressed.
    probe.steps[3] = [&](Simulator& sim, const LiveFrame& f) {
        EXPECT_TRUE(f.popupWindowIds.empty());
        EXPECT_FALSE(sim.windows()[1].shown);
        ndMode[3] = shared(sim, "nd_mode");
        ndRange[3] = shared(sim, "nd_range");
        for (SDL_Keycode k : {SDLK_LEFTBRACKET, SDLK_m, SDLK_m, SDLK_v}) {
            ScriptedProbe::key(f.cockpitWindowId, k);
        }
    };
    probe.steps[4] = [&](Simulator& sim, const LiveFrame& f) {
        ndMode[4] = shared(sim, "nd_mode");
        ndRange[4] = shared(sim, "nd_range");
        EXPECT_EQ(sim.viewMode(), kVirtualCockpitView);
        // The virtual cockpit's screen in the middle of the window, not the main panel.
        EXPECT_FALSE(sim.windows()[0].shown);
        // The corner is black, not the panel's 10,20,30, and the middle pixel is neither, so the
        // 64×48 screen is drawn at the centre.
        EXPECT_EQ(f.screenshot.pixels[0], 0xFF000000u);
        const uint32_t middle = f.screenshot.pixels[75 * 200 + 100];
        EXPECT_NE(middle, 0xFF000000u);
        EXPECT_NE(middle, 0xFF0A141Eu);
        // A second v returns to the initial view by frame 5.
        ScriptedProbe::key(f.cockpitWindowId, SDLK_v);
    };
    probe.steps[5] = [&](Simulator& sim, const LiveFrame&) {
        EXPECT_EQ(sim.viewMode(), kInitialViewMode);
        EXPECT_TRUE(sim.windows()[0].shown);
    };
    ASSERT_EQ(live(kPanel, "duration 1\n", probe), 0);
    // A key's change reaches the block with the next frame.
    EXPECT_EQ(ndMode[2], 0);
    EXPECT_EQ(ndMode[3], 1);
    EXPECT_EQ(ndRange[3], 20);
    EXPECT_EQ(ndMode[4], 0);
    EXPECT_EQ(ndRange[4], 10);

    std::string log = test_support::readFile((dir_ / "live_events.csv").string());
    // The log records opening and closing popup 10104 and a change to view 2.
    EXPECT_NE(log.find("window_open,10104"), std::string::npos) << log;
    EXPECT_NE(log.find("window_close,10104"), std::string::npos) << log;
    EXPECT_NE(log.find("view,2"), std::string::npos) << log;
}

// Without a probe, the command flies --frames 3 and its output begins with "simhost view: 3
// frames". With DISPLAY unset and SDL held to x11, it exits 2 with a single line naming the cause.
TEST_F(LiveView, TheCommandFliesFramesOrSaysWhyItCannotOpenAWindow) {
    const std::string base = std::string(SIMHOST_EXE) + " view --modules " + GAUGE_MODULE_DIR +
                             " --panel " + write("p.ini", kPanel).string() + " --scenario " +
                             write("s.scn", "duration 1\n").string();
    const auto run = [&](const std::string& env, const std::string& args) {
        const std::string cmd = env + " " + base + " " + args + " >" + (dir_ / "out.txt").string() +
                                " 2>" + (dir_ / "err.txt").string();
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    ASSERT_EQ(run("", "--frames 3"), 0);
    EXPECT_EQ(
        test_support::readFile((dir_ / "out.txt").string()).rfind("simhost view: 3 frames", 0), 0u);
    EXPECT_EQ(run("env -u DISPLAY SDL_VIDEODRIVER=x11", "--frames 3"), 2);
    const std::string err = test_support::readFile((dir_ / "err.txt").string());
    EXPECT_EQ(err.rfind("simhost view: cannot open a window: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

}  // namespace
}  // namespace simhost
