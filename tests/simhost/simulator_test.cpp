// Loads the fixture gauge module through the host in this process and flies
// short scenarios.
#include "simhost/simulator.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/radar_variables.h"
#include "simhost/aircraft_vars.h"
#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/host_error.h"

namespace simhost {
namespace {

// Window00 is shown, with the test gauge at (10, 10) in its own size. Window01, ident 10104,
// starts hidden, and its gauge is sized to the whole 128 x 96 window.
const char* kPanel =
    "[Window00]\n"
    "size=200,150\n"
    "gauge00=fixture_gauges!Test Gauge, 10, 10\n"
    "[Window01]\n"
    "ident=10104\n"
    "size=128,96\n"
    "visible=0\n"
    "gauge00=fixture_gauges!Test Gauge, 0, 0, 128, 96\n";

// sim must be declared before loop: members are built in declaration order, and loop is built from
// sim.
struct HostRun {
    Simulator sim;
    FrameLoop loop{sim};
    HostRun(const char* panel, const char* scenario)
        : sim(parsePanel(panel, "p.ini"), parseScenario(scenario, "s.scn"),
              RunSettings{GAUGE_MODULE_DIR, 18.0}) {}
    // Runs the whole flight: start, then every frame from 0 through lastFrame inclusive, then
    // finish.
    void all() {
        loop.start();
        for (int64_t f = 0; f <= sim.lastFrame(); ++f) loop.step(f);
        loop.finish();
    }
    // Collects pointers to logged events of one kind, optionally of one id too; an id of -1 means
    // any id.
    std::vector<const LoggedEvent*> events(const std::string& kind, int64_t id = -1) {
        std::vector<const LoggedEvent*> out;
        for (const LoggedEvent& e : sim.eventLog().events()) {
            if (e.kind == kind && (id < 0 || e.id == id)) out.push_back(&e);
        }
        return out;
    }
};

// RTLD_NOLOAD returns a handle only if the simulator has already loaded the fixture module, so
// this reads that copy's service log rather than a fresh one. dlclose drops the extra reference
// the handle took.
std::string serviceLog() {
    void* m = dlopen((GAUGE_MODULE_DIR + "/fixture_gauges.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!m) return "module not loaded";
    auto log = reinterpret_cast<const char* (*)()>(dlsym(m, "fixtureServiceLog"));
    std::string out = log ? log() : "no log export";
    dlclose(m);
    return out;
}

TEST(Simulator, ServesGaugesInTheDocumentedOrder) {
    HostRun r(kPanel, "duration 1\n0.5 open 10104\n");
    r.loop.start();
    // Connect both, then query, install and initialize each, then open the
    // shown window; the hidden window's gauge gets no open.
    EXPECT_EQ(serviceLog(), "14,14,0,1,0,1,2,3,2,3,4,5,4,5,16");
    // Frame 0 appends six more calls to what start logged.
    r.loop.step(0);
    EXPECT_EQ(serviceLog(), "14,14,0,1,0,1,2,3,2,3,4,5,4,5,16,6,7,6,7,10,11");
    for (int64_t f = 1; f <= r.sim.lastFrame(); ++f) r.loop.step(f);
    r.loop.finish();
    const std::string log = serviceLog();
    // Only the tail is compared, since the middle grows with each frame; finish's calls make up
    // the last 17 characters.
    EXPECT_EQ(log.substr(log.size() - 17), "12,13,12,13,15,15");
    // The window opened at 0.5 s (frame 9): one more open, and the gauge
    // there drew from then on.
    ASSERT_EQ(r.events("key_event", 70016).size(), 2u);
    EXPECT_EQ(r.events("key_event", 70016)[1]->frame, 9);
    EXPECT_EQ(r.events("key_event", 70016)[1]->source,
              "Window01/gauge00 fixture_gauges!Test Gauge");
    // Window01's gauge has drawn since it was opened, unlike in HiddenWindowsAreNotDrawn.
    EXPECT_FALSE(r.sim.gauges()[1]->surfaces()[0]->taken.empty());
    // Connect counts rise to 2 and fall back to 0.
    auto connects = r.events("key_event", 70014);
    auto disconnects = r.events("key_event", 70015);
    ASSERT_EQ(connects.size(), 2u);
    // The parameter carries the running count: the second connect reports 2, the second disconnect
    // 0.
    EXPECT_EQ(connects[1]->parameter, 2);
    ASSERT_EQ(disconnects.size(), 2u);
    EXPECT_EQ(disconnects[1]->parameter, 0);
    EXPECT_EQ(r.events("key_event", 70200)[0]->parameter, 1);  // shared data block found
}

// With no open command, Window01 stays hidden for the whole run, and its surface never takes a
// picture.
TEST(Simulator, HiddenWindowsAreNotDrawn) {
    HostRun r(kPanel, "duration 0.5\n");
    r.all();
    EXPECT_FALSE(r.sim.gauges()[0]->surfaces()[0]->taken.empty());
    EXPECT_TRUE(r.sim.gauges()[1]->surfaces()[0]->taken.empty());
}

TEST(Simulator, ChannelsReachSurfacesAndElementCallbacks) {
    // There are airspeed keys at 0 s and 1 s, and the last frame is at 1 s, so the values below
    // come from the 180 key.
    HostRun r(kPanel, "duration 1\n0 set indicated_airspeed 0\n1 set indicated_airspeed 180\n");
    r.all();
    GaugeInstance& g = *r.sim.gauges()[0];
    // The needle's callback doubles the airspeed it gets from token 61.
    ASSERT_EQ(g.elements().size(), 3u);
    EXPECT_EQ(g.elements()[2].element->type, host::ElementType::Needle);
    // 180 doubled by the needle callback.
    EXPECT_DOUBLE_EQ(g.elements()[2].values[0], 360.0);
    // The surface (40 x 24 at 12, 12) holds the last airspeed as red.
    const SurfaceSlot& s = *g.surfaces()[0];
    EXPECT_EQ(s.surface.width, 40);
    EXPECT_EQ(s.surface.format, host::PixelFormat::Rgb24);
    // Surface pixel (20, 10); its red byte, 0xB4, is 180.
    EXPECT_EQ(s.taken[10 * 40 + 20], 0xFFB44080u);
    WindowPicture pic = composeWindow(r.sim.windows()[0]);
    // In the window the same pixel is offset by the gauge at 10 and the surface at 12, with no
    // scaling because the gauge has no size in the panel.
    EXPECT_EQ(pic.pixels[(10 + 12 + 10) * 200 + 10 + 12 + 20], 0xFFB44080u);
    EXPECT_EQ(pic.pixels[(10 + 8) * 200 + 10 + 8], 0xFF2030C0u);  // background bitmap
    EXPECT_EQ(pic.pixels[(10 + 1) * 200 + 10 + 1], 0xFF000000u);  // its black frame: see-through
}

// The events cover a hit with a parameter, a hit on an area with its own event id, a miss, and a
// two-step wheel. They also cover clicks on Window01 before it is opened, the click that closes
// it, and one after.
TEST(Simulator, MouseEventsReachTheMouseAreas) {
    HostRun r(kPanel,
              "duration 1\n"
              "0.2 click 0 gauge00 30 20\n"
              "0.3 click Window00 \"fixture_gauges!test gauge\" 2 42\n"
              "0.4 click 0 gauge00 60 2\n"
              "0.5 wheel 0 gauge00 20 20 up 2\n"
              "0.6 click 10104 gauge00 30 20\n"
              "0.7 open 10104\n"
              "0.8 click 10104 gauge00 60 44\n"
              "0.9 click 10104 gauge00 60 44\n");
    r.all();
    auto clicks = r.events("key_event", 70100);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->parameter, 30020);
    // 0.2 s at 18 frames a second is 3.6, and the click lands on frame 4.
    EXPECT_EQ(clicks[0]->frame, 4);
    EXPECT_EQ(clicks[0]->source, "Window00/gauge00 fixture_gauges!Test Gauge");
    EXPECT_EQ(r.events("key_event", 70300).size(), 1u);  // an area with an event id
    // Two wheel steps give two events.
    EXPECT_EQ(r.events("key_event", 70101).size(), 2u);

    // Each click or wheel row names its flags and says what the gauge did.
    const std::string at = "Window00/gauge00 fixture_gauges!Test Gauge at ";
    const std::string popup = "Window01/gauge00 fixture_gauges!Test Gauge at x=60 y=44 left_single";
    // The second click names the gauge by module and gauge name in different letter case and still
    // reaches gauge00 of Window00.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"click", at + "x=30 y=20 left_single: event 70100 (parameter 30020)"},
        {"click", at + "x=2 y=42 left_single: event 70300"},
        {"click", at + "x=60 y=2 left_single (no mouse area)"},
        {"wheel", at + "x=20 y=20 wheel_up: event 70101, event 70101"},
        {"click",
         "Window01/gauge00 fixture_gauges!Test Gauge at x=30 y=20 left_single "
         "(window not shown)"},
        // A click that closes its own window had an effect.
        {"click", popup + ": closed Window01"},
        {"click", popup + " (window not shown)"},
    };
    std::vector<std::pair<std::string, std::string>> logged;
    for (const LoggedEvent& e : r.sim.eventLog().events()) {
        if (e.kind == "click" || e.kind == "wheel") logged.emplace_back(e.kind, e.detail);
    }
    EXPECT_EQ(logged, expected);
}

// optional lets a click be skipped when its window or gauge is missing, and a skipped click logs
// nothing. hold 0.1 before optional still parses.
TEST(Simulator, AnOptionalClickIsSkippedOnAPanelWithoutItsWindowOrGauge) {
    HostRun r(kPanel,
              "duration 1\n"
              "0.2 click 0 pellix!Probe 1 1 optional\n"
              "0.3 click 333 gauge00 30 20 optional\n"
              "0.4 click 0 gauge00 30 20 hold 0.1 optional\n");
    r.all();
    std::vector<std::string> logged;
    for (const LoggedEvent* e : r.events("click")) logged.push_back(e->detail);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Window00/gauge00 fixture_gauges!Test Gauge at x=30 y=20 left_single: "
                          "event 70100 (parameter 30020)"}));
    // Without the word, a missing gauge is still a mistake in the scenario.
    EXPECT_THROW(HostRun(kPanel, "0.2 click 0 pellix!Probe 1 1\n"), HostError);
}

// Steps frames 0 to 8, then queues a click for the hidden Window01. Frame 9 must run the
// scenario's open before the queued click, so the click finds the window shown.
TEST(Simulator, LiveEventsComeWithTheNextFrameAfterTheScenarios) {
    HostRun r(kPanel, "duration 1\n0.5 open 10104\n");
    r.loop.start();
    for (int64_t f = 0; f < 9; ++f) r.loop.step(f);
    ScenarioEvent click;
    click.kind = EventKind::Click;
    click.window = "Window01";
    click.gauge = "gauge00";
    click.x = 30;
    click.y = 20;
    // Queued while the window is hidden; frame 9 opens it first.
    r.sim.queueLiveEvent(click);
    // Queuing alone runs nothing.
    EXPECT_TRUE(r.events("click").empty());
    r.loop.step(9);
    auto clicks = r.events("key_event", 70100);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->frame, 9);
    EXPECT_EQ(clicks[0]->parameter, 30020);
    EXPECT_EQ(clicks[0]->source, "Window01/gauge00 fixture_gauges!Test Gauge");
    r.loop.step(10);
    EXPECT_EQ(r.events("click").size(), 1u);  // once
    // What the panel does not have is refused when it is queued.
    click.gauge = "gauge07";
    EXPECT_THROW(r.sim.queueLiveEvent(click), HostError);
    click.window = "Window09";
    EXPECT_THROW(r.sim.queueLiveEvent(click), HostError);
    r.loop.finish();
}

// After frame 0, executeCalculatorCode answers from scenario values. For a known variable it
// returns 1 and fills the integer or float output; for an unknown one it returns 0 and sets the
// float to 0.
TEST(Simulator, HostOperationsAnswerFromTheScenario) {
    const std::string scenario = std::string(
                                     "duration 1\n"
                                     "0 set panel_lighting 4\n"
                                     "0 set stick_x 50\n"
                                     "0 set true_airspeed 100\n"
                                     "0 named \"") +
                                 host::kRadarModeName +
                                 "\" 3\n"
                                 "0 named \"Custom\" 7\n"
                                 "0.5 view 2\n";
    HostRun r(kPanel, scenario.c_str());
    r.loop.start();
    r.loop.step(0);
    double f = 0;
    int32_t i = 0;
    const char* s = nullptr;
    EXPECT_EQ(r.sim.executeCalculatorCode("(P:PANEL LIGHTING MODE, enum)", &f, &i, &s), 1);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(r.sim.executeCalculatorCode("(P:ACTIVE VIEW MODE, number)", &f, &i, &s), 1);
    EXPECT_EQ(i, kInitialViewMode);
    EXPECT_EQ(r.sim.executeCalculatorCode("(A:YOKE X POSITION, percent)", &f, &i, &s), 1);
    EXPECT_DOUBLE_EQ(f, 50.0);
    EXPECT_EQ(r.sim.executeCalculatorCode("(A:YOKE X POSITION, percent over 100)", &f, &i, &s), 1);
    // The unit changes the answer: percent gives 50, and percent over 100 gives 50 / 100 = 0.5.
    EXPECT_DOUBLE_EQ(f, 0.5);
    EXPECT_EQ(r.sim.executeCalculatorCode("(L:Custom, number)", &f, &i, &s), 1);
    EXPECT_DOUBLE_EQ(f, 7.0);
    EXPECT_EQ(r.sim.executeCalculatorCode("(A:NO SUCH THING, number)", &f, &i, &s), 0);
    EXPECT_EQ(f, 0.0);
    // 51.4444 is 100 × 1852 / 3600, the scenario's 100 converted from knots to meters per second.
    EXPECT_NEAR(r.sim.aircraftVarget(0x18, unitsEnum("meters per second"), 0), 51.4444, 1e-4);
    NamedVariables& named = r.sim.namedVariables();
    // With radar publishing on, every radar name is registered, and the one the scenario set
    // through named holds its value, 3.
    for (const char* n : host::kRadarVariableNames) EXPECT_GE(named.find(n), 1) << n;
    EXPECT_DOUBLE_EQ(named.get(named.find(host::kRadarModeName)), 3.0);

    EXPECT_EQ(r.sim.isPanelWindowVisible(10104), 0);
    // Toggling a hidden known window shows it and returns 1; an ident not in the panel returns 0.
    EXPECT_EQ(r.sim.panelWindowToggle(10104), 1);
    EXPECT_EQ(r.sim.isPanelWindowVisible(10104), 1);
    EXPECT_EQ(r.sim.panelWindowToggle(4242), 0);
    r.loop.step(1);  // the toggled window's gauge is opened
    ASSERT_EQ(r.events("key_event", 70016).size(), 2u);
    for (int64_t f2 = 2; f2 <= r.sim.lastFrame(); ++f2) r.loop.step(f2);
    // The view mode read earlier was the initial one; after the view 2 event at 0.5 s it is 2.
    EXPECT_EQ(r.sim.executeCalculatorCode("(P:ACTIVE VIEW MODE, number)", &f, &i, &s), 1);
    EXPECT_EQ(i, 2);
    r.loop.finish();
}

// With shared_data off the block-found event reports 0, and with radar off none of the radar names
// exist.
TEST(Simulator, PublishersCanBeSwitchedOff) {
    HostRun r(kPanel, "duration 0.1\npublish shared_data off\npublish radar off\n");
    r.all();
    EXPECT_EQ(r.events("key_event", 70200)[0]->parameter, 0);
    for (const char* n : host::kRadarVariableNames) {
        EXPECT_EQ(r.sim.namedVariables().find(n), -1) << n;
    }
}

// Plain Gauge has no background bitmap, so the panel's 40 x 20 sets its surface size; that surface
// has an alpha channel.
TEST(Simulator, AlphaSurfaceOfAGaugeSizedByThePanel) {
    HostRun r(
        "[Window00]\nsize=40,20\nbackground=0,0,200\ngauge00=fixture_gauges!Plain Gauge, 0, 0, 40, "
        "20\n",
        "duration 0.2\n");
    r.all();
    const SurfaceSlot& s = *r.sim.gauges()[0]->surfaces()[0];
    EXPECT_EQ(s.surface.format, host::PixelFormat::Argb32);
    EXPECT_EQ(s.surface.width, 40);
    WindowPicture pic = composeWindow(r.sim.windows()[0]);
    // Half-covering red over blue.
    EXPECT_EQ(pic.pixels[10 * 40 + 20], 0xFF800064u);
}

// Each case must throw from the HostRun constructor. Messages are prefix-checked, so the first may
// go on to list where modules were searched.
TEST(Simulator, PanelAndScenarioReferencesAreChecked) {
    struct Case {
        const char* panel;
        const char* scenario;
        const char* message;
    } cases[] = {
        {"[Window00]\nsize=9,9\n\ngauge00=nosuch!G, 0, 0\n", "",
         "p.ini:4: module \"nosuch\" not found in "},
        {"[Window00]\nsize=9,9\ngauge00=fixture_gauges!G, 0, 0\n", "",
         "p.ini:3: module \"fixture_gauges\" has no gauge \"G\" (it has \"Test Gauge\", \"Plain "
         "Gauge\")"},
        {"[Window00]\nsize=9,9\ngauge00=fixture_gauges!Plain Gauge, 0, 0\n", "",
         "p.ini:3: gauge fixture_gauges!Plain Gauge: no background bitmap to size it by"},
        {"[Window00]\nsize=9,9\ngauge00=fixture_no_exports!G, 0, 0\n", "",
         "p.ini:3: module \"fixture_no_exports\" does not export Linkage"},
        {kPanel, "\n1 click 0 gauge07 1 1\n", "s.scn:2: no gauge \"gauge07\" on [Window00]"},
        {kPanel, "1 open 333\n", "s.scn:1: no panel window \"333\" in p.ini"},
        {kPanel, "1 next_waypoint 1\n", "s.scn:1: next_waypoint without any waypoint"},
    };
    for (const Case& c : cases) {
        try {
            HostRun r(c.panel, c.scenario);
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace simhost
