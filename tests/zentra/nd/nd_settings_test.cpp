/*
 * Checks how NdDisplay::loadSettings turns the keys of one ND section into mode geometry, style
 * and font tables, info fields and the list of keys it reads. Each test builds a section from key
 * lines with ndSection, writes it to a temporary ConfigFile and loads it into a display
 * constructed with a null argument. Many checks are about fallbacks: a slot or font with no key of
 * its own takes the value of a key read earlier, so the expectations depend on the order of
 * reading. One test records every key read during a load, to show that keys depending on another
 * setting are skipped when that setting is off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "nd_fixture.h"
#include "tests/support/expect_rect.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/named_values.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {
namespace {

using nd_test::ndSection;
using test_support::ConfigFile;
using test_support::expectRect;

// Members are built in declaration order, so the file exists before nd and can be loaded in the
// constructor body; nd is destroyed before the file.
struct Loaded {
    explicit Loaded(const std::string& keys) : file(ndSection(keys)) {
        nd.loadSettings(file.path());
    }
    ConfigFile file;
    NdDisplay nd{nullptr};
};

// A file with no ND section still leaves the display configured, with ARC at 40 and the same
// geometry for every mode: radius 300, centre (500, 1000), a 100 by 50 window box at (450, 650),
// two rings and no clip zone.
TEST(NdSettings, NoSectionGivesArcAtFortyWithTheDefaultCompass) {
    ConfigFile file("[PFD]\nSizeX=1000\n");
    NdDisplay nd(nullptr);
    nd.loadSettings(file.path());
    EXPECT_TRUE(nd.configured());
    EXPECT_EQ(nd.mode(), NdMode::Arc);
    EXPECT_FLOAT_EQ(nd.range(), 40.0f);
    for (int m = 0; m < kNdModes; ++m) {
        const ModeGeometry& g = nd.settings().modes[size_t(m)];
        EXPECT_FLOAT_EQ(g.radius, 300);
        EXPECT_FLOAT_EQ(g.center.x, 500);
        EXPECT_FLOAT_EQ(g.center.y, 1000);
        expectRect(g.windowBox, 450, 650, 100, 50);
        EXPECT_EQ(g.rings, 2);
        EXPECT_TRUE(g.clipZone.empty());
    }
    EXPECT_EQ(nd.styles().style(kNdForeground).configuredColor, 0xFFFFFFu);
    EXPECT_EQ(nd.styles().style(kNdBackground).configuredColor, 0u);
    EXPECT_EQ(nd.styles().style(kNdTcasDanger).configuredColor, 0x0096FFu);
    EXPECT_EQ(nd.settings().apHeadingIndexShape, SymbolShape::DoubleTriangle);
    EXPECT_EQ(nd.settings().flightPlan.waypointShape, SymbolShape::Star);
    EXPECT_TRUE(nd.rangeRingsVisible());
}

TEST(NdSettings, SlotDefaultsFollowTheSlotsReadBefore) {
    // slot: key given (or none) and the colour each slot should end with.
    Loaded l(
        "ForegroundColor=RED\nHeadingWindowColor=GREEN\nAPArmColor=BLUE\n"
        "APEngageColor=YELLOW\nInfoVOR1IdColor=CYAN\n");
    // The expected values come only from the five keys given or from the default 0xFFFFFF, so each
    // row shows which earlier key a slot without its own key falls back to.
    const StyleTable& st = l.nd.styles();
    const struct {
        int slot;
        uint32_t color;
    } cases[] = {
        {kNdHeadingForeground, 0x0000FF},
        {kNdHeadingText, 0x0000FF},
        {kNdHeadingWindow, 0x00FF00},
        {kNdHeadingWindowText, 0x00FF00},
        {kNdRangeText, 0x0000FF},
        {kNdRing, 0x0000FF},
        {kNdHeadingLine, 0xFF0000},
        {kNdHeadingLineHold, 0x00FFFF},
        {kNdInfoSlots.style(kNdInfoGS), 0x0000FF},
        {kNdInfoSlots.style(kNdInfoVOR1Id), 0xFFFF00},
        {kNdInfoSlots.style(kNdInfoVOR1Bearing), 0xFFFFFF},  // the VOR 1 needle's colour
        {kNdMessageSlots.style(9), 0x0000FF},
        {kNdVor1Needle, 0xFFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(st.style(c.slot).configuredColor, c.color) << c.slot;
}

// A line-style key can change a slot other than the one it names: DASHED on the heading ring is
// checked on kNdRingInvalid, and NONE leaves the ring a solid Pen rather than removing it; the
// inactive route is dashed with no key at all.
TEST(NdSettings, LineStylesChooseThePenKind) {
    const struct {
        const char* keys;
        int slot;
        StyleKind kind;
    } cases[] = {
        {"", kNdRing, StyleKind::Pen},
        {"HeadingRingLineStyle=NONE\n", kNdRing, StyleKind::Pen},  // still drawn, solid
        {"HeadingRingLineStyle=DASHED\n", kNdRingInvalid, StyleKind::LongDashPen},
        {"HeadingLineStyle=DASHED\n", kNdHeadingLineHold, StyleKind::LongDashPen},
        {"", kNdInactiveRoute, StyleKind::LongDashPen},
        {"FPActiveRouteStyle=DASHED\n", kNdActiveRoute, StyleKind::LongDashPen},
    };
    for (const auto& c : cases) {
        // A fresh display for each row, so no style is left over from the keys of the previous
        // row.
        Loaded l(c.keys);
        EXPECT_EQ(l.nd.styles().style(c.slot).kind, c.kind) << c.keys;
    }
}

// TRANSPARENT is kept for the AP armed and track index fill slots but dropped for the heading
// window, and a slot with no key, AP engaged, is never marked.
TEST(NdSettings, TransparencyIsKeptOnlyWhereItHidesSomething) {
    Loaded l(
        "APArmColor=TRANSPARENT\nTrackIndexBackgroundColor=TRANSPARENT\n"
        "HeadingWindowColor=TRANSPARENT\n");
    EXPECT_TRUE(l.nd.styles().isTransparent(kNdApArmed));
    EXPECT_TRUE(l.nd.styles().isTransparent(kNdTrackIndexFill));
    EXPECT_FALSE(l.nd.styles().isTransparent(kNdHeadingWindow));
    EXPECT_FALSE(l.nd.styles().isTransparent(kNdApEngaged));
    // A later load with a real colour clears the flag again.
    ConfigFile again(ndSection("APArmColor=WHITE\n"));
    // Reloading into the same display must clear flags set by the first load, not only add new
    // ones.
    l.nd.loadSettings(again.path());
    EXPECT_FALSE(l.nd.styles().isTransparent(kNdApArmed));
}

TEST(NdSettings, FontDefaultsComeFromTheFontsReadBefore) {
    Loaded absent(
        "HeadingFont=Arial\nHeadingArcFontSize=60\nHeadingRoseFontSize=50\n"
        "InfoVOR1IdFont=Mono\nInfoVOR1IdFontSize=30\nInfoVOR1BearingFontStyle=BOLD\n");
    const FontTable& f = absent.nd.fonts();
    // The arc range font ignores HeadingFont and stays Courier, while the ROSE and PLAN range
    // fonts take Arial from it.
    EXPECT_EQ(f.fontSpec(kNdFontArcRange).face, L"Courier");
    EXPECT_EQ(f.fontSpec(kNdFontRoseRange).face, L"Arial");
    EXPECT_EQ(f.fontSpec(kNdFontPlanRange).face, L"Arial");
    EXPECT_EQ(f.fontSpec(kNdFontArcSmall).size, 30);   // 60 / 2
    EXPECT_EQ(f.fontSpec(kNdFontRoseSmall).size, 25);  // ROSE labels 50 / 2
    EXPECT_EQ(f.fontSpec(kNdFontPlanLabels).size, 60);
    EXPECT_EQ(f.fontSpec(kNdFontRoseWindow).size, 75);
    EXPECT_EQ(f.fontSpec(kNdFontTcasSymbol).face, L"Wingdings");
    EXPECT_EQ(f.fontSpec(kNdFontTcasSymbol).size, 40);  // the flight plan font's size
    // The VOR 1 bearing takes face and size from the VOR 1 id font but its style from its own key,
    // BOLD giving 1, while the id itself keeps style 0.
    const FontSpec& bearing = f.fontSpec(kNdInfoSlots.font(kNdInfoVOR1Bearing));
    EXPECT_EQ(bearing.face, L"Mono");
    EXPECT_EQ(bearing.size, 30);
    EXPECT_EQ(bearing.style, 1);
    EXPECT_EQ(f.fontSpec(kNdInfoSlots.font(kNdInfoVOR1Id)).style, 0);
    // An info field with no font keys of its own stays Courier.
    EXPECT_EQ(f.fontSpec(kNdInfoSlots.font(kNdInfoGS)).face, L"Courier");

    // With HeadingRangeFont given, both the arc and plan range fonts use it instead of their
    // fallbacks.
    Loaded given("HeadingRangeFont=Serif\n");
    EXPECT_EQ(given.nd.fonts().fontSpec(kNdFontArcRange).face, L"Serif");
    EXPECT_EQ(given.nd.fonts().fontSpec(kNdFontPlanRange).face, L"Serif");
}

// The same key text is read as one number when the digits rotate and as an x,y point when they do
// not: ARC rotates through HeadingRotatingNumbers, ROSE is turned off by its own key, and PLAN,
// given no key of its own, ends up rotating.
TEST(NdSettings, RangeDigitOffsetIsReadInTheFormTheDigitsNeed) {
    Loaded l(
        "HeadingRotatingNumbers=YES\nHeadingArcRangeDigitOffset=12,34\n"
        "HeadingRoseRangeDigitRotating=NO\nHeadingRoseRangeDigitOffset=12,34\n");
    const ModeGeometry& arc = l.nd.settings().mode(NdMode::Arc);
    const ModeGeometry& rose = l.nd.settings().mode(NdMode::Rose);
    EXPECT_TRUE(arc.rangeDigitRotating);
    EXPECT_FLOAT_EQ(arc.rangeDigitOffset, 12);  // only the part before the comma
    EXPECT_FALSE(rose.rangeDigitRotating);
    EXPECT_FLOAT_EQ(rose.rangeDigitOffsetPoint.x, 12);
    EXPECT_FLOAT_EQ(rose.rangeDigitOffsetPoint.y, 34);
    EXPECT_TRUE(l.nd.settings().mode(NdMode::Plan).rangeDigitRotating);
}

TEST(NdSettings, ClipZonesAreDashSeparatedPairs) {
    // Numbers are split on dashes and taken in pairs: six numbers give three points, the third
    // being (1000, 300); "1-2-3" gives one point, the unpaired last number dropped.
    Loaded l("ArcClipZone=0-0-1000-0-1000-300\nRoseClipZone=1-2-3\n");
    const auto& arc = l.nd.settings().mode(NdMode::Arc).clipZone;
    ASSERT_EQ(arc.size(), 3u);
    EXPECT_FLOAT_EQ(arc[2].x, 1000);
    EXPECT_FLOAT_EQ(arc[2].y, 300);
    ASSERT_EQ(l.nd.settings().mode(NdMode::Rose).clipZone.size(), 1u);
    EXPECT_TRUE(l.nd.settings().mode(NdMode::Plan).clipZone.empty());
}

TEST(NdSettings, ConditionalKeysAreReadOnlyWhenTheyCount) {
    // The log is created before the display loads, so it sees every key that load reads; both go
    // out of scope together when the lambda returns.
    const auto keysRead = [](const std::string& keys) {
        ConfigReadLog log;
        Loaded l(keys);
        std::vector<std::string> read;
        for (const ConfigRead& r : log.reads()) read.push_back(r.key);
        return read;
    };
    const auto has = [](const std::vector<std::string>& keys, const char* key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // With no keys, TCASDisplay and HeadingInitialMode are read, but TCAS range, VOR 1 arrow
    // spacing and user message position are not.
    const auto plain = keysRead("");
    EXPECT_TRUE(has(plain, "TCASDisplay"));
    EXPECT_FALSE(has(plain, "TCASRangeMax"));
    EXPECT_FALSE(has(plain, "VOR1ArrowSpacing"));  // THIN pointers have no spacing
    EXPECT_FALSE(has(plain, "UserMessage1Position"));
    EXPECT_TRUE(has(plain, "HeadingInitialMode"));
    // Turning traffic on brings in TCASRangeMax, TCASArrow=NO keeps the arrow characters unread,
    // and giving a user message label makes its position read.
    const auto traffic = keysRead("TCASDisplay=YES\nTCASArrow=NO\nUserMessage1Label=HI\n");
    EXPECT_TRUE(has(traffic, "TCASRangeMax"));
    EXPECT_FALSE(has(traffic, "TCASUpArrowChar"));
    EXPECT_TRUE(has(traffic, "UserMessage1Position"));
    // Turning off the ROSE window skips only the ROSE box; the ARC box is still read.
    const auto noWindow = keysRead("HeadingRoseWindow=NO\n");
    EXPECT_FALSE(has(noWindow, "HeadingRoseWindowBox"));
    EXPECT_TRUE(has(noWindow, "HeadingArcWindowBox"));
}

TEST(NdSettings, InfoFieldsTakeAnchorAndDisplayFromTheirLeadField) {
    Loaded l(
        "InfoVOR1IdAlignment=LEFT\nInfoVOR1IdDisplay=ON_SIGNAL\n"
        "InfoWaypointIdAlignment=RIGHT\nInfoWaypointIdDisplay=NEVER\n"
        "InfoGSPrefix=GROUND_SPEED_IS_VERY_FAST_TODAY\n");
    // The display and anchor of dependent fields follow their lead field's keys, possibly through
    // a chain of fields; the 31-character GS prefix is cut to 19.
    const auto& info = l.nd.settings().info;
    EXPECT_EQ(info[kNdInfoVOR2Bearing].anchor, 9);  // through VOR2Id from VOR1Id
    EXPECT_EQ(info[kNdInfoVOR2Bearing].display, DisplayCondition::OnSignal);
    EXPECT_EQ(info[kNdInfoWaypointETA].anchor, 12);
    EXPECT_EQ(info[kNdInfoWaypointETA].display, DisplayCondition::Never);
    EXPECT_EQ(info[kNdInfoGS].anchor, 2);
    EXPECT_EQ(info[kNdInfoGS].prefix.size(), 19u);
}

}  // namespace
}  // namespace zentra
