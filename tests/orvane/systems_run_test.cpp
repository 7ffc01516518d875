// The autopilot watch, the DED's radio and radar texts, the EFIS legends and
// the A-G window toggle, flown through simhost; and the module's art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/orvane_layout.h"
#include "simhost/compositor.h"
#include "tests/orvane/orvane_run.h"

namespace orvane_test {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kAircraft =
    "0 set indicated_altitude 5000.7\n0 set heading 270.4\n0 set indicated_airspeed 250.9\n";

TEST(AutopilotWatch, EngageAndDisengageSequences) {
    // The engage sequence as {id, parameter} pairs. The three non-zero parameters come from
    // kAircraft with their fractions dropped: 5000.7 gives 5000, 270.4 gives 270 and 250.9 gives
    // 250, so the values are cut, not rounded.
    const std::vector<KeyEvent> engageArmed = {{66124, 5000}, {66103, 0}, {66042, 270},
                                               {65798, 0},    {65891, 0}, {66037, 250}};
    std::vector<KeyEvent> engageUnarmed = engageArmed;
    // With the autothrottle not armed, one more event goes in at index 4, ahead of {65891, 0},
    // making seven in all.
    engageUnarmed.insert(engageUnarmed.begin() + 4, {65860, 0});
    std::vector<KeyEvent> offAllOn = engageArmed;
    // A disengage with the autothrottle, flight director and GPS nav all on appends these three
    // events after the engage ones. The silent case shows that a disengage with none of them on
    // adds nothing.
    offAllOn.insert(offAllOn.end(), {{65860, 0}, {66288, 0}, {66375, 0}});
    const struct {
        const char* name;
        std::string scenario;
        std::vector<KeyEvent> sent;
    } cases[] = {
        {"engage, autothrottle armed",
         "0 set autothrottle_armed 1\n0 set autopilot_on 0\n1 set autopilot_on 1\n", engageArmed},
        {"engage, autothrottle off", "0 set autopilot_on 0\n1 set autopilot_on 1\n", engageUnarmed},
        {"silent disengage", "0 set autopilot_on 0\n1 set autopilot_on 1\n2 set autopilot_on 0\n",
         engageUnarmed},
        {"disengage with all on",
         "0 set autothrottle_armed 1\n0 set flight_director_on 1\n0 set gps_drives_nav 1\n"
         "0 set autopilot_on 0\n1 set autopilot_on 1\n2 set autopilot_on 0\n",
         offAllOn},
        {"on at the first draw: once", "0 set autothrottle_armed 1\n0 set autopilot_on 1\n",
         engageArmed},
    };
    // Each case flies its own 3 s run and compares the whole key-event list, so any extra or
    // repeated event fails. The last case proves an autopilot already on at time 0 still yields
    // the engage sequence exactly once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrvaneRun run(std::string("duration 3\n") + kAircraft + c.scenario);
        run.stepTo(3);
        EXPECT_EQ(run.keyEvents(), c.sent);
    }
}

TEST(AutopilotWatch, EngageShowsTheApPageWithItsTag) {
    OrvaneRun run(std::string("duration 2\n") + kAircraft +
                  "0 set autopilot_on 0\n1 set autopilot_on 1\n");
    // Before the engage at 1 s the DED shows its COM page tag; after it the tag switches to AP*.
    run.stepTo(0.5);
    EXPECT_EQ(run.texts("DED")[0], "COM");
    run.stepTo(1.2);
    EXPECT_EQ(run.texts("DED")[0], "AP*");
}

TEST(AutopilotWatch, NeedsTheControlPanel) {
    // The second argument gives a panel of one window holding only the DED gauge. Without the
    // control panel, no key event goes out even when the autopilot comes on.
    OrvaneRun run(std::string("duration 2\n") + kAircraft + "1 set autopilot_on 1\n",
                  "[Window00]\nsize=200,100\ngauge00=orvane!DED, 0, 0\n");
    run.stepTo(2);
    EXPECT_TRUE(run.keyEvents().empty());
}

TEST(DedTexts, RadioTextsFollowTheFrequencies) {
    // The frequencies are set at time 0, COM1 changes at 2 s, and the NAV key is clicked at 2.5 s.
    OrvaneRun run(
        "duration 3\n0 set com1_frequency 118.72\n0 set com2_frequency 121.5\n"
        "0 set nav1_frequency 110.5\n0 set nav2_frequency 113.05\n2 set com1_frequency 118.02\n" +
        clicks(2.5, {"NAV"}));
    run.stepTo(1);
    // There are seven texts: the page tag, two labels, a blank, the two values and a blank. 118.72
    // shows as 118.725 and 121.5 as 121.500.
    EXPECT_EQ(run.texts("DED"), (Texts{"COM", "VHF1", "VHF2", "", "118.725", "121.500", ""}));
    run.stepTo(2.2);
    // Index 4 follows the new COM1 frequency: 118.02 shows as 118.025.
    EXPECT_EQ(run.texts("DED")[4], "118.025");
    run.stepTo(3);
    EXPECT_EQ(run.texts("DED"), (Texts{"NAV", "NAV1", "NAV2", "", "110.500", "113.050", ""}));
}

TEST(DedTexts, RadarTargetsMissingAndPresent) {
    // The A-A click at 0.5 s brings up the radar texts, which are read at 1 s.
    const std::string aa = clicks(0.5, {"A-A"});
    const std::string own =
        "0 set indicated_airspeed 250\n0 set altitude 10000\n0 set indicated_altitude 9900\n";
    // The fast-target numbers match 400 − 300 + 250 = 350 for the speed and 1000 + 10000 − 9900 =
    // 1100 for the altitude. With a ground speed of 15 the speed shows the raw 400, and with no
    // distance set the other two stay dashed.
    const struct {
        const char* name;
        std::string scenario;
        Texts values;
    } cases[] = {
        {"not published", "publish radar off\n" + own, {"--.-", "---", "-----"}},
        {"published, no target", own, {"--.-", "---", "-----"}},
        {"target, fast",
         own + "0 set ground_speed 300\n0 named \"Radar Target Distance\" 12.5\n"
               "0 named \"Radar Target Speed\" 400\n"
               "0 named \"Radar Target Altitude\" 1000\n",
         {"12.5", "350", "1100"}},
        {"target, slow",
         own + "0 set ground_speed 15\n0 named \"Radar Target Speed\" 400\n",
         {"--.-", "400", "-----"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrvaneRun run("duration 1\n" + c.scenario + aa);
        run.stepTo(1);
        const Texts ded = run.texts("DED");
        // Only the last three texts, from index 4 on, are compared.
        EXPECT_EQ(Texts(ded.begin() + 4, ded.end()), c.values);
    }
}

TEST(EfisLegends, FollowThePageWindowsAndTheRadarMode) {
    // Opening window 10200 brings the radar-page legends onto the right EFIS, and 10201 the
    // map-page ones onto the left. With neither open, each side shows one legend. On the radar
    // page mode 3 hides H, while -2.5 or an unpublished radar hide nothing.
    const struct {
        const char* name;
        std::string scenario;
        Texts left, right;
    } cases[] = {
        {"both pages closed", "0 named \"Radar Mode\" 3\n", {"MAP"}, {"RDR"}},
        {"radar page, mode 3",
         "0 named \"Radar Mode\" 3\n0 open 10200\n",
         {"MAP"},
         {"ENG", "R", "+", "-", "G", "V"}},
        {"radar page, mode -2",
         "0 named \"Radar Mode\" -2.5\n0 open 10200\n",
         {"MAP"},
         {"ENG", "R", "+", "-", "G", "H", "V"}},
        {"radar page, no radar",
         "publish radar off\n0 open 10200\n",
         {"MAP"},
         {"ENG", "R", "+", "-", "G", "H", "V"}},
        {"map page", "0 open 10201\n", {"PFD", "TERR", "-   RANGE   +"}, {"RDR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Legends are read at 0.5 s, once the time-0 settings are in.
        OrvaneRun run("duration 1\n" + c.scenario);
        run.stepTo(0.5);
        EXPECT_EQ(run.shownTexts("Left EFIS"), c.left);
        EXPECT_EQ(run.shownTexts("Right EFIS"), c.right);
    }
}

TEST(EfisLegends, RadarModeLetterFollowsAModeChange) {
    // Named variables blend between keyframes: two at one time make a jump.
    OrvaneRun run(
        "duration 2\n0 open 10200\n0 named \"Radar Mode\" 2\n1 named \"Radar Mode\" 2\n"
        "1 named \"Radar Mode\" 4\n");
    // At 0.5 s the mode is still 2, which hides G. After the jump to 4 at 1 s, G is back and V is
    // hidden instead.
    run.stepTo(0.5);
    EXPECT_EQ(run.shownTexts("Right EFIS"), (Texts{"ENG", "R", "+", "-", "H", "V"}));
    run.stepTo(1.5);
    EXPECT_EQ(run.shownTexts("Right EFIS"), (Texts{"ENG", "R", "+", "-", "G", "H"}));
}

TEST(ButtonBar, AirToGroundTogglesItsWindow) {
    // Three A-G clicks at 1 s must log only window_toggle events for window 10104, with parameters
    // 1, 0, 1 showing each click flips it, and no key event.
    OrvaneRun run("duration 2\n" + clicks(1, {"A-G", "A-G", "A-G"}));
    run.stepTo(2);
    std::vector<int64_t> shown;
    for (const simhost::LoggedEvent& e : run.sim().eventLog().events()) {
        if (e.kind == "window_toggle") {
            EXPECT_EQ(e.id, 10104);
            shown.push_back(e.parameter);
        }
    }
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 0, 1}));
    EXPECT_TRUE(run.keyEvents().empty());
}

// The DED's columns start at their fields' left edges (the host centres
// other text fields in their boxes): the tag from x 10, the label from 50,
// the value from 90, on the see-through background.
TEST(DedTexts, ColumnsStartAtTheirFieldsLeftEdges) {
    OrvaneRun run("duration 1\n0 set com1_frequency 118.72\n");
    run.stepTo(1);
    // The composed picture of the host's first window, the one the DED columns are measured in.
    const simhost::WindowPicture pic = simhost::composeWindow(run.sim().windows()[0]);
    // Counts legend-ink pixels in rows 10 to 21 and columns x0 to x1 - 1: bits 8–15 above 128 and
    // bits 16–23 below 64. The pixel index is row times width plus column.
    auto greenIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 10; y < 22; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = pic.pixels[size_t(y) * pic.width + x];
                n += ((p >> 8) & 255) > 128 && ((p >> 16) & 255) < 64;
            }
        return n;
    };
    // No ink before x 10, ink from 10, 50 and 90, gaps before 50 and 90, and none at 140 show each
    // column starts at its field's left edge rather than being centred.
    EXPECT_EQ(greenIn(0, 10), 0);
    EXPECT_GT(greenIn(10, 16), 0);  // "COM"
    EXPECT_EQ(greenIn(36, 50), 0);  // after it
    EXPECT_GT(greenIn(50, 56), 0);  // "VHF1"
    EXPECT_EQ(greenIn(80, 90), 0);
    EXPECT_GT(greenIn(90, 96), 0);    // "118.725"
    EXPECT_EQ(greenIn(140, 148), 0);  // ends well inside the gauge
}

// Every key cap and button lies under its mouse area: light legend ink
// inside the box, and a plain panel just outside it.
TEST(OrvaneArt, CapsLieUnderTheirMouseAreas) {
    OrvaneRun run("duration 1\n");
    auto& bitmaps = run.sim().bitmaps();
    // Bitmaps are looked up by the module base of gauge 1 together with the bitmap id.
    const auto base = run.sim().gauges()[1]->module().base;
    // For one box, more than 4 pixels inside must have bits 8–15 above 200. The pixels just right
    // of and just below the box must equal the one just left of it, while the pixel one in from
    // the left edge differs, so the cap ends on the box edges.
    auto check = [&](int id, const host::Box& b, const char* name) {
        SCOPED_TRACE(name);
        const simhost::BitmapImage* img = bitmaps.get(base, id);
        ASSERT_NE(img, nullptr);
        // Masks off the top byte so only the colour bits are compared.
        auto px = [&](int x, int y) { return img->pixels[size_t(y) * img->width + x] & 0xFFFFFF; };
        int ink = 0;
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) ink += ((px(x, y) >> 8) & 255) > 200;
        EXPECT_GT(ink, 4);
        const uint32_t panel = px(b.x - 1, b.y + b.h / 2);
        EXPECT_EQ(px(b.x + b.w, b.y + b.h / 2), panel);
        EXPECT_EQ(px(b.x + b.w / 2, b.y + b.h), panel);
        EXPECT_NE(px(b.x + 1, b.y + b.h / 2), panel);
    };
    for (const orvane::KeySpec& k : orvane::kKeys) check(orvane::kKeypadBitmap.id, k.box, k.legend);
    for (const orvane::ButtonSpec& b : orvane::kButtons)
        check(orvane::kButtonBarBitmap.id, b.box, b.legend);
    // Every pixel of the DED and EFIS bitmaps must be zero in its low 24 bits, the background the
    // texts are drawn on.
    for (int id : {orvane::kDedBitmap.id, orvane::kEfisBitmap.id}) {
        const simhost::BitmapImage* img = bitmaps.get(base, id);
        ASSERT_NE(img, nullptr);
        for (uint32_t p : img->pixels) ASSERT_EQ(p & 0xFFFFFF, 0u) << id;
    }
}

}  // namespace
}  // namespace orvane_test
