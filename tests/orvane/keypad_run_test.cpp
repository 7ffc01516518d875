// Key sequences typed on the keypad and the button bar through simhost
// clicks: what reaches the event log, and what the DED shows meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvane/orvane_run.h"

namespace orvane_test {
namespace {

// Each case clicks from 1 s on, and the log is read at 4 s. The first key picks the entry: 1 COM1,
// 2 COM2, 4 ALT, 5 HDG, 0 SPD, while under NAV, 1 and 2 pick NAV1 and NAV2. Ids are the host's raw
// event numbers, and parameters match committedEvent's. A refused ENTER sends nothing, as the 361
// and 100 cases show.
TEST(KeypadRun, KeySequencesAndTheEventsTheySend) {
    const struct {
        const char* name;
        std::string scenario;
        std::vector<KeyEvent> sent;
    } cases[] = {
        {"COM 215 out of range", clicks(1, {"1", "2", "1", "5", "ENTER"}), {}},
        {"COM1 121.50", clicks(1, {"1", "1", "2", "1", "5", "0", "ENTER"}), {{65707, 0x2150}}},
        {"COM2 135.975",
         clicks(1, {"2", "1", "3", "5", "9", "7", "5", "ENTER"}),
         {{66442, 0x3597}}},
        {"ALT 350", clicks(1, {"4", "3", "5", "0", "ENTER"}), {{66124, 35000}}},
        {"ALT with no digit", clicks(1, {"4", "ENTER"}), {}},
        {"tenth digit ignored",
         clicks(1, {"4", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "ENTER"}),
         {{66124, 123456789}}},
        {"HDG 360 then 361",
         clicks(1, {"5", "3", "6", "0", "ENTER", "5", "3", "6", "1", "ENTER"}),
         {{66042, 360}}},
        {"SPD 100 then 250",
         clicks(1, {"0", "1", "0", "0", "ENTER", "0", "2", "5", "0", "ENTER"}),
         {{66037, 250}}},
        {"NAV1 and NAV2",
         clicks(1, {"NAV", "1", "1", "1", "3", "ENTER", "2", "1", "0", "8", "ENTER"}),
         {{65708, 0x1300}, {65709, 0x0800}}},
        {"ENTER still commits after A-A",
         clicks(1, {"4", "3", "5", "0", "A-A", "ENTER"}),
         {{66124, 35000}}},
        {"COM ends an entry", clicks(1, {"4", "3", "5", "COM", "ENTER"}), {}},
        {"CLR ends an entry", clicks(1, {"4", "3", "5", "CLR", "ENTER"}), {}},
        {"digits without an entry", clicks(1, {"3", "6", "7", "8", "ENTER", "CLR"}), {}},
        {"9 shows AP, so 1 is a digit", clicks(1, {"9", "1", "ENTER"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh run, so no entry or page carries over. A duration of 4 covers the
        // longest case, whose last click falls at 2.1 s.
        OrvaneRun run("duration 4\n" + c.scenario);
        run.stepTo(4);
        EXPECT_EQ(run.keyEvents(), c.sent);
    }
}

// Tag, three labels and three values.
using Ded = std::vector<std::string>;

// At 1 s, keys 1, 1, 2 open COM1 with "12", and CLR ends it at 1.5 s. At 2 s, 4 and 3 start ALT,
// and A-A follows at 2.2 s. CLR returns at 3 s. From 4 s, ALT gets ten digits and no ENTER. Each
// DED vector holds the tag, three labels and three values.
TEST(KeypadRun, DedFollowsTheEntryAndThePages) {
    OrvaneRun run(
        "duration 5\n0 set com2_frequency 121.5\n0 set ap_altitude 12000\n0 set ap_heading 90\n0 "
        "set ap_speed 300\n" +
        clicks(1, {"1", "1", "2"}) + clicks(1.5, {"CLR"}) + clicks(2, {"4", "3", "A-A"}) +
        clicks(3, {"CLR"}) + clicks(4, {"4", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1"}));
    run.stepTo(1.25);
    // The 12_ entry shows in the VHF1 value slot, and VHF2 keeps 121.500 from the scenario.
    EXPECT_EQ(run.texts("DED"), (Ded{"COM", "VHF1", "VHF2", "", "12_", "121.500", ""}));
    run.stepTo(2.15);
    EXPECT_EQ(run.texts("DED"), (Ded{"AP", "ALT", "HDG", "SPD", "3_", "90", "300"}));
    run.stepTo(2.25);  // A-A: the entry runs on unseen
    EXPECT_EQ(run.texts("DED"), (Ded{"A-A", "DIST", "SPD", "ALT", "--.-", "---", "-----"}));
    run.stepTo(3.05);  // CLR: back to the entry's page, entry over
    EXPECT_EQ(run.texts("DED"), (Ded{"AP", "ALT", "HDG", "SPD", "12000", "90", "300"}));
    run.stepTo(5);
    // The last click lands at exactly 5 s. Only nine digits show, and with no ENTER nothing is
    // sent.
    EXPECT_EQ(run.texts("DED")[4], "123456789_");
    EXPECT_TRUE(run.keyEvents().empty());
}

}  // namespace
}  // namespace orvane_test
