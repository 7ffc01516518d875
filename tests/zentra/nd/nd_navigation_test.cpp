// Needles, wind, ILS scales, information fields and user messages of the ND
// through the recording backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "nd_fixture.h"

namespace zentra {
namespace {

using nd_test::drawn;
using nd_test::NdFixture;
using nd_test::ofKind;
using nd_test::select;
using nd_test::texts;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Picks the non-text records stroked with the colour at full brightness, so a text in the same
// colour never counts as a needle, arrow or scale line.
std::vector<gfx::DrawRecord> penned(const std::vector<gfx::DrawRecord>& records, uint32_t bgr) {
    return select(records, [bgr](const gfx::DrawRecord& r) {
        return r.hasPen && r.penColor == drawn(bgr) && r.kind != gfx::DrawKind::Text;
    });
}

// Texts are matched on their brush colour, not their pen, so this finds what a font colour key
// set.
std::vector<gfx::DrawRecord> textsIn(const std::vector<gfx::DrawRecord>& records, uint32_t bgr) {
    return select(records, [bgr](const gfx::DrawRecord& r) {
        return r.kind == gfx::DrawKind::Text && r.brushColor == drawn(bgr);
    });
}

// The snapshot field must hold the text and its terminator; the copy replaces whatever the field
// held.
void setText(char* field, const char* text) { std::strcpy(field, text); }

TEST(NdNeedles, PointersShowOnlyWithFlagSignalAndIdent) {
    // VOR 1 red, VOR 2 green, ADF blue; the course pointer off.
    const std::string keys =
        "VOR1NeedleColor=RED\nVOR2NeedleColor=GREEN\nADFNeedleColor=BLUE\n"
        "HeadingInitialMode=ROSE\n";
    // Each pointer needs both a nonzero flag or signal and a non-empty ident; the two hidden cases
    // drop one of the two and keep the other.
    const struct {
        const char* name;
        int navFlag;
        const char* ident;
        bool shown;
    } cases[] = {
        {"tuned", 1, "ABC", true},
        {"flag but no ident", 1, "", false},
        {"ident but no flag", 0, "ABC", false},
    };
    // A fresh block and fixture for each case, so the switch cleared at the end of one case cannot
    // reach the next.
    for (const auto& c : cases) {
        host::SharedData block{};
        NdFixture f(keys, &block);
        f.snapshot.navFlag[0] = f.snapshot.navFlag[1] = c.navFlag;
        setText(f.snapshot.navIdent[0], c.ident);
        setText(f.snapshot.navIdent[1], c.ident);
        f.snapshot.adfSignal = c.navFlag;
        setText(f.snapshot.adfIdent, c.ident);
        // At 90 degrees the red shaft runs sideways through the compass centre (500, 1000), so its
        // first point has y 1000.
        f.snapshot.vor1Bearing = 90;
        const auto records = f.paint();
        for (uint32_t colour : {kRed, kGreen, kBlue}) {
            EXPECT_EQ(!penned(records, colour).empty(), c.shown) << c.name << " " << colour;
        }
        if (c.shown) {
            // VOR 1 at 90 degrees: the shaft lies across the compass centre.
            const auto vor1 = penned(records, kRed);
            EXPECT_NEAR(vor1[0].points[0].y, 1000, 0.01f);
        }
        // The block's switch hides a tuned pointer.
        block.ndVor1 = 0;
        if (c.shown) {
            EXPECT_TRUE(penned(f.paint(), kRed).empty()) << c.name;
        }
        // Called at the end of each case, before the next case's fixture loads its settings.
        markNdFirstLoad();
    }
}

TEST(NdNeedles, CoursePointerPenFollowsTheNavigationSource) {
    // Without GPS only the red OBI pen appears, and with GPS only the green one: exactly one
    // course pointer colour per source.
    for (int gps : {0, 1}) {
        NdFixture f("OBINeedleColor=RED\nGPSNeedleColor=GREEN\nHeadingInitialMode=ROSE\n");
        f.snapshot.gpsDrivesNav = gps;
        const auto records = f.paint();
        EXPECT_EQ(penned(records, kRed).empty(), gps == 1);
        EXPECT_EQ(penned(records, kGreen).empty(), gps == 0);
        markNdFirstLoad();
    }
}

// Wind arrow and text: centre (200, 200), text at (200, 300).
constexpr const char* kWind =
    "WindIndicatorCenter=200,200\nWindIndicatorPosition=200,300\nWindIndicatorColor=RED\n"
    "WindIndicatorFontColor=GREEN\nWindIndicatorRadius=40\n";

TEST(NdWind, ArrowAndTextByTheCutOffRadiusAndSuffix) {
    // Three red lines form the arrow: a shaft and two head strokes. A radius of 0 keeps the text
    // but drops all three lines, and the suffix follows the speed with no space.
    const struct {
        const char* keys;
        int speed;
        int direction;
        size_t lines;
        const wchar_t* text;  // null: none
    } cases[] = {
        {"", 0, 270, 0, nullptr},  // 0.9 kt comes cut to 0
        {"", 15, 270, 3, L"270/15"},
        {"WindIndicatorRadius=0\n", 15, 270, 0, L"270/15"},
        {"WindIndicatorSpeedSuffix=KT\n", 15, 270, 3, L"270/15KT"},
        {"", 5, 360, 3, L"360/5"},  // 359.6 comes rounded to 360
    };
    for (const auto& c : cases) {
        // The case's keys come first, so its WindIndicatorRadius=0 wins over the 40 in kWind.
        NdFixture f(c.keys + std::string(kWind));  // the first of two equal keys counts
        f.snapshot.windSpeed = c.speed;
        f.snapshot.windDirection = c.direction;
        f.snapshot.windDirectionInt = c.direction;
        const auto records = f.paint();
        EXPECT_EQ(penned(records, kRed).size(), c.lines) << c.keys << c.speed;
        const auto text = textsIn(records, kGreen);
        ASSERT_EQ(text.size(), c.text ? 1u : 0u) << c.keys << c.speed;
        if (c.text) {
            EXPECT_EQ(text[0].text, c.text);
            EXPECT_NEAR(text[0].points[0].x, 200, 0.01f);
            EXPECT_NEAR(text[0].points[0].y, 300, 0.01f);
            EXPECT_EQ(text[0].alignment, gfx::StringAlignment::Center);
            EXPECT_EQ(text[0].lineAlignment, gfx::StringAlignment::Center);
        }
        markNdFirstLoad();
    }
}

TEST(NdWind, HeadPointsDownwind) {
    NdFixture f(kWind);
    f.snapshot.windSpeed = 20;
    f.snapshot.heading = 90;
    f.snapshot.windDirection = 90;  // from straight ahead: the arrow points down
    const auto lines = penned(f.paint(), kRed);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_NEAR(lines[i].points[0].x, 200, 0.01f);
        EXPECT_NEAR(lines[i].points[0].y, 240, 0.01f);
        EXPECT_NEAR(lines[i].points[1].y, 212, 0.01f);
    }
    // Heading 90 and wind from 180 put the wind 90 degrees to the right, so the tip moves to the
    // radius left of the centre: (200 - 40, 200).
    f.snapshot.windDirection = 180;  // from the right: the head on the left
    const auto turned = penned(f.paint(), kRed);
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_NEAR(turned[1].points[0].x, 160, 0.01f);
    EXPECT_NEAR(turned[1].points[0].y, 200, 0.01f);
}

TEST(NdIls, ScalesDrawnByDisplayModeAndSignals) {
    // ON_SIGNAL needs both the glide slope and the CDI valid. ALWAYS draws with neither, and NEVER
    // hides them with both valid.
    const struct {
        const char* display;
        int gsValid, cdiValid;
        bool drawn;
    } cases[] = {
        {"ON_SIGNAL", 1, 1, true}, {"ON_SIGNAL", 0, 1, false}, {"ON_SIGNAL", 1, 0, false},
        {"ALWAYS", 0, 0, true},    {"NEVER", 1, 1, false},
    };
    for (const auto& c : cases) {
        NdFixture f(std::string("ILSScaleColor=RED\nILSIndicatorColor=GREEN\n"
                                "ILSBackgroundColor=BLUE\nILSDisplay=") +
                    c.display + "\n");
        f.snapshot.hsiGsiValid = c.gsValid;
        f.snapshot.hsiCdiValid = c.cdiValid;
        f.snapshot.hsiGsiNeedle = 0.5;
        const auto records = f.paint();
        const auto fills = select(records, [](const gfx::DrawRecord& r) {
            return r.kind == gfx::DrawKind::FillRectangle && r.brushColor == drawn(kBlue);
        });
        // Two blue fills when drawn: one background box for each scale.
        ASSERT_EQ(fills.size(), c.drawn ? 2u : 0u) << c.display << c.gsValid << c.cdiValid;
        EXPECT_EQ(penned(records, kRed).empty(), !c.drawn);
        // Cases that draw nothing end after the count checks, but still mark the load before the
        // next case.
        if (!c.drawn) {
            markNdFirstLoad();
            continue;
        }
        // The vertical box 800,200 to 900,800: marks 120 apart about
        // (850, 500); a glide slope of 0.5 puts the indicator one mark down.
        const auto indicators = penned(records, kGreen);
        ASSERT_EQ(indicators.size(), 2u);
        // The indicator's centre lies one mark of 120 below 500, at 620. Its highest point is 30
        // above that centre, so the smallest y of its points is 590.
        float top = 1e9f;
        for (const auto& p : indicators[0].points) top = std::min(top, p.y);
        EXPECT_NEAR(top, 620 - 30, 0.01f);
        markNdFirstLoad();
    }
}

TEST(NdIls, TransparentBackgroundSkipsTheBoxes) {
    // ALWAYS draws the scales with no signal set. A transparent background removes every
    // FillRectangle while the red scale lines stay.
    NdFixture f("ILSDisplay=ALWAYS\nILSBackgroundColor=TRANSPARENT\nILSScaleColor=RED\n");
    const auto records = f.paint();
    EXPECT_TRUE(ofKind(records, gfx::DrawKind::FillRectangle).empty());
    EXPECT_FALSE(penned(records, kRed).empty());
}

// The text of the field placed at (100, 100); empty when not drawn.
std::wstring fieldAt100(const std::vector<gfx::DrawRecord>& records) {
    // Takes the first text anchored within 0.01 of (100, 100). A field that is not drawn and one
    // drawn empty both give L"".
    for (const auto& r : ofKind(records, gfx::DrawKind::Text)) {
        if (std::abs(r.points[0].x - 100) < 0.01f && std::abs(r.points[0].y - 100) < 0.01f)
            return r.text;
    }
    return L"";
}

TEST(NdInfoFields, ValuesPlaceholdersAndDisplayModes) {
    // A DME distance of -1 gives the placeholder by default and nothing under ON_SIGNAL. Bearing
    // 123.9 shows as 123 and ground speed 251.7 as 251, so both are cut, not rounded. The ADF
    // frequency "0350.00" loses its leading zero and keeps one decimal. GS and Course still show
    // under NEVER. The waypoint ident without a plan gives "----".
    const struct {
        const char* field;
        const char* display;  // empty: the inherited default
        void (*set)(SimSnapshot&);
        const wchar_t* text;  // empty: not drawn
    } cases[] = {
        {"VOR1Distance", "", [](SimSnapshot& s) { s.navDmeDistance[0] = -1; }, L"---.-"},
        {"VOR1Distance", "ON_SIGNAL", [](SimSnapshot& s) { s.navDmeDistance[0] = -1; }, L""},
        {"VOR1Distance", "ON_SIGNAL", [](SimSnapshot& s) { s.navDmeDistance[0] = 12.34; }, L"12.3"},
        {"VOR1Distance", "NEVER", [](SimSnapshot& s) { s.navDmeDistance[0] = 12.34; }, L""},
        {"VOR1Id", "", [](SimSnapshot& s) { std::strcpy(s.nav1FrequencyText, "113.90"); },
         L"113.90"},
        {"VOR1Bearing", "",
         [](SimSnapshot& s) {
             std::strcpy(s.navIdent[0], "ABC");
             s.vor1Bearing = 123.9;
         },
         L"123"},
        {"VOR2Bearing", "", [](SimSnapshot&) {}, L"---"},
        {"ADFId", "", [](SimSnapshot& s) { std::strcpy(s.adfFrequencyText, "0350.00"); }, L"350.0"},
        {"ADFId", "",
         [](SimSnapshot& s) {
             s.adfSignal = 1;
             std::strcpy(s.adfIdent, "NDB");
         },
         L"NDB"},
        {"WaypointId", "", [](SimSnapshot& s) { std::strcpy(s.waypointId, "KEKOM"); }, L"----"},
        {"WaypointETA", "", [](SimSnapshot&) {}, L"--:--"},
        {"GS", "NEVER", [](SimSnapshot& s) { s.groundSpeed = 251.7; }, L"251"},
        {"TAT", "", [](SimSnapshot& s) { s.totalAirTemperature = -12; }, L"-12"},
        {"Clock", "",
         [](SimSnapshot& s) {
             s.zuluHour = 7;
             s.zuluMinute = 5;
         },
         L"07:05"},
        {"Course", "NEVER", [](SimSnapshot& s) { s.navCourse[0] = 45; }, L"045"},
    };
    for (const auto& c : cases) {
        std::string keys = std::string("Info") + c.field + "Position=100,100\n";
        // The Display key is written only when the case names one, so an empty entry keeps the
        // inherited default.
        if (*c.display) keys += std::string("Info") + c.field + "Display=" + c.display + "\n";
        NdFixture f(keys);
        c.set(f.snapshot);
        EXPECT_EQ(fieldAt100(f.paint()), c.text) << c.field << " " << c.display;
        markNdFirstLoad();
    }
}

TEST(NdInfoFields, WaypointFieldsNeedAPlanAndAnIdent) {
    NdFixture f(
        "InfoWaypointIdPosition=100,100\nInfoWaypointETAPosition=300,300\n"
        "InfoWaypointETAPrefix=ETA_\nInfoWaypointETASuffix=Z\n");
    // The plan table is shared and read by reference, so its one waypoint's ident must match the
    // snapshot's waypointId for the ident field to show.
    FlightPlanTable& plan = flightPlanTable();
    plan.count = 1;
    std::wcscpy(plan.waypoints[0].ident, L"KEKOM");
    std::strcpy(f.snapshot.waypointId, "KEKOM");
    f.snapshot.zuluHour = 12;
    f.snapshot.zuluMinute = 5;
    f.snapshot.groundSpeedMps = 100;
    // 194.43 at 100 m/s takes about an hour, so 12:05 becomes 13:05. The underscore in the prefix
    // "ETA_" is drawn as a space, and Z follows the time.
    f.snapshot.waypointDistance = 194.43;  // an hour at 100 m/s
    const auto records = f.paint();
    EXPECT_EQ(fieldAt100(records), L"KEKOM");
    const auto eta = select(ofKind(records, gfx::DrawKind::Text), [](const gfx::DrawRecord& r) {
        return std::abs(r.points[0].x - 300) < 0.01f;
    });
    ASSERT_EQ(eta.size(), 1u);
    EXPECT_EQ(eta[0].text, L"ETA 13:05Z");
    // The count goes back to 0 so later tests see an empty plan in the shared table.
    plan.count = 0;
}

TEST(NdInfoFields, AlignmentAndBaselinePlacement) {
    // GS and TAS share the anchor (100, 100) and are told apart by alignment: BASE_RIGHT draws
    // Far, TOP_LEFT draws Near.
    NdFixture f(
        "InfoGSPosition=100,100\nInfoGSAlignment=BASE_RIGHT\nInfoGSFontSize=40\n"
        "InfoTASPosition=100,100\nInfoTASAlignment=TOP_LEFT\n");
    const auto t = ofKind(f.paint(), gfx::DrawKind::Text);
    const auto gs = select(
        t, [](const gfx::DrawRecord& r) { return r.alignment == gfx::StringAlignment::Far; });
    ASSERT_EQ(gs.size(), 1u);
    // On the baseline: the text box starts above the anchor.
    EXPECT_LT(gs[0].points[0].y, 100);
    // TOP_LEFT leaves the anchor where it is, so the TAS text sits exactly at y 100. BASE_RIGHT
    // moves the box up so its baseline lands there.
    const auto tas = select(t, [](const gfx::DrawRecord& r) {
        return r.alignment == gfx::StringAlignment::Near && std::abs(r.points[0].y - 100) < 0.01f;
    });
    ASSERT_EQ(tas.size(), 1u);
}

TEST(NdUserMessages, LabelledMessagesDrawnWithTheirSlots) {
    // Slots 1 and 3 are labelled and slot 2 is left out. Only labelled slots are expected to draw,
    // each in its own colour.
    NdFixture f(
        "UserMessage1Label=HELLO_ND\nUserMessage1Position=100,900\n"
        "UserMessage1Color=RED\nUserMessage3Label=THIRD\nUserMessage3Color=GREEN\n"
        "UserMessage3Position=900,900\nUserMessage3Alignment=CENTER_RIGHT\n");
    const auto records = f.paint();
    const auto first = textsIn(records, kRed);
    ASSERT_EQ(first.size(), 1u);
    // The underscore in the label HELLO_ND is drawn as a space.
    EXPECT_EQ(first[0].text, L"HELLO ND");
    const auto third = textsIn(records, kGreen);
    ASSERT_EQ(third.size(), 1u);
    // CENTER_RIGHT right-aligns the text (Far) at its anchor's x of 900.
    EXPECT_EQ(third[0].alignment, gfx::StringAlignment::Far);
    EXPECT_NEAR(third[0].points[0].x, 900, 0.01f);
}

}  // namespace
}  // namespace zentra
