// The built-in scenario flies the default panel; on another panel its
// window and mouse events for what that panel lacks are left out, while a
// scenario of one's own is still refused for them.
#include <gtest/gtest.h>

#include <string>

#include "simhost/frame_loop.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"
#include "tests/fixtures/element_gauge/element_gauge_layout.h"

namespace simhost {
namespace {

const char* kPanel = "[Window00]\nsize=320,240\ngauge00=element_gauge!Elements, 0, 0\n";
// A click the panel can take between events it cannot.
const char* kScenario =
    "duration 1\n0.1 open 10200\n0.2 click 0 \"orvane!Button Bar\" 23 17\n"
    "0.3 click 0 gauge00 80 185\n0.4 click Window05 gauge00 1 1\n";

TEST(AbsentTargets, LeftOutOnlyWhereTheScenarioAllowsIt) {
    Scenario own = parseScenario(kScenario, "s.scn");
    EXPECT_THROW(Simulator(parsePanel(kPanel, "p.ini"), own, RunSettings{GAUGE_MODULE_DIR, 18.0}),
                 HostError);

    Scenario builtIn = parseScenario(kScenario, "s.scn");
    builtIn.leavesOutAbsentTargets = true;
    Simulator sim(parsePanel(kPanel, "p.ini"), builtIn, RunSettings{GAUGE_MODULE_DIR, 18.0});
    FrameLoop loop(sim);
    loop.start();
    for (int64_t f = 0; f <= 18; ++f) loop.step(f);
    loop.finish();
    std::string kinds;
    for (const LoggedEvent& e : sim.eventLog().events()) kinds += e.kind + " ";
    // The one click on the element gauge: its baro-down event, then the click.
    EXPECT_EQ(kinds, "key_event click ");
}

}  // namespace
}  // namespace simhost
