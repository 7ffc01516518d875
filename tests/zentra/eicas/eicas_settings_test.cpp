// Section "EICAS" as the display reads it: defaults, the per-type keys, the
// danger sense, and the style and font slots that default to one another.
#include <gtest/gtest.h>

#include "tests/zentra/eicas/eicas_fixture.h"
#include "tests/zentra/simdata/fake_host.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra::eicas_test {
namespace {

using Type = EicasInstrument::DisplayType;

// With no keys at all, every engine and system instrument stays NONE, units stay US, there is no
// engine-off character, and the EICAS still counts as configured. Each information item is visible
// at anchor 2, and the paint produces only a black clear and text records.
TEST(EicasSettings, EmptySectionGivesNoInstrumentsAndDrawsOnlyBackgroundListsAndInfoTexts) {
    EicasFixture f;
    const EicasSettings& s = f.eicas.settings();
    for (const EicasInstrument& r : s.engines) EXPECT_EQ(r.displayType, Type::None);
    for (const EicasInstrument& r : s.systems) EXPECT_EQ(r.displayType, Type::None);
    EXPECT_EQ(s.units, UnitSystem::US);
    EXPECT_FALSE(s.hasEngineOffChar());
    EXPECT_TRUE(f.eicas.configured());
    for (const InfoItem& item : s.info) {
        EXPECT_TRUE(item.visible);
        EXPECT_EQ(item.anchor, 2);
    }

    const auto records = f.paint();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().kind, gfx::DrawKind::Clear);
    EXPECT_EQ(records.front().brushColor, drawn(0x000000));
    // Only the five information texts, placed off the display.
    const auto drawnTexts = ofKind(records, gfx::DrawKind::Text);
    ASSERT_EQ(drawnTexts.size(), 5u);
    for (const auto& t : drawnTexts) EXPECT_FLOAT_EQ(t.points[0].x, -1000.0f);
    // With an empty section the fourth drawn text is expected to read "---".
    EXPECT_EQ(texts(records)[3], L"---");
    for (const auto& r : records) {
        EXPECT_TRUE(r.kind == gfx::DrawKind::Clear || r.kind == gfx::DrawKind::Text) << int(r.kind);
    }
}

// The range 0 to 110 has its middle at 55. A threshold of 90 lies above it and gives High. A
// threshold of exactly 55 gives Low, so the middle itself counts as low. A threshold of -500 lies
// outside the range, still gives Low and is stored as written. With no threshold key the sense is
// None and the stored value is 0.
TEST(EicasSettings, DangerSenseFollowsTheThresholdAgainstTheMiddleOfTheRange) {
    const struct {
        const char* threshold;
        DangerSense sense;
        float stored;
    } cases[] = {{"N1DangerThreshold=90\n", DangerSense::High, 90.0f},
                 {"N1DangerThreshold=55\n", DangerSense::Low, 55.0f},
                 {"N1DangerThreshold=-500\n", DangerSense::Low, -500.0f},
                 {"", DangerSense::None, 0.0f}};
    for (const auto& c : cases) {
        // Each case loads a fresh EICAS from the shared quadrant keys followed by its own
        // threshold line; the last case adds nothing.
        LoadedEicas l(std::string("N1DisplayType=QUADRANT\nN1Min=0\nN1Max=110\n") + c.threshold);
        const EicasInstrument& n1 = l.eicas.settings().engines[0];
        EXPECT_EQ(n1.dangerSense, c.sense) << c.threshold;
        EXPECT_FLOAT_EQ(n1.dangerThreshold, c.stored) << c.threshold;
    }
}

// Each instrument reads only the keys of its own display type. Here index 0 is N1, 5 is EGT, 7 is
// FF, 9 is OilPress and 1 is N2.
TEST(EicasSettings, KeysOfOtherDisplayTypesKeepTheInitialValues) {
    LoadedEicas l(
        "N1DisplayType=QUADRANT\nN1Min=10\nN1Max=110\nN1EndAngle=380\n"
        "EGTDisplayType=BAR\nEGTStartAngle=90\nEGTBarThickness=33\nEGTStackBlockSize=9\n"
        "EGTBox=0,100,50,300\nEGTMax=50\n"
        "FFDisplayType=TEXT\nFFValueOffset=4,5\n"
        "OilPressDisplayType=STACK\nOilPressValueDisplayed=YES\nOilPressValueOffset=7,8\n"
        "N2DisplayType=WHEEL\nN2DisplayZero=NO\n");
    const auto& e = l.eicas.settings().engines;
    const EicasInstrument& n1 = e[0];
    EXPECT_FLOAT_EQ(n1.firstTick, 10.0f);  // the min just read
    EXPECT_FLOAT_EQ(n1.scale, 2.0f);       // (380 - 180) / (110 - 10)
    EXPECT_TRUE(n1.displayZero);
    EXPECT_FLOAT_EQ(n1.needleEndRadiusRatio, 1.0f);

    // EGT is a BAR, so the dial's start angle and the stack's block size are skipped while the bar
    // thickness is read. The scale divides the box height 300 - 100 by the range 50 - 0, where the
    // min takes its initial value of 0.
    const EicasInstrument& egt = e[5];
    EXPECT_EQ(egt.displayType, Type::Bar);
    EXPECT_FLOAT_EQ(egt.startAngle, 0.0f);
    EXPECT_FLOAT_EQ(egt.thickness, 33.0f);
    EXPECT_FLOAT_EQ(egt.blockSize, 0.0f);
    EXPECT_TRUE(egt.barFrame);
    EXPECT_FLOAT_EQ(egt.scale, 4.0f);  // box height 200 over 50
    EXPECT_FALSE(egt.valueDisplayed);

    // TEXT always shows its value.
    EXPECT_TRUE(e[7].valueDisplayed);
    EXPECT_FLOAT_EQ(e[7].valueOffset.x, 4.0f);
    // No key sets the stack's block size or interval, so they keep their initial 20 and 5; the
    // offset's y comes from the second number of 7,8.
    const EicasInstrument& oil = e[9];
    EXPECT_FLOAT_EQ(oil.blockSize, 20.0f);
    EXPECT_FLOAT_EQ(oil.blockInterval, 5.0f);
    EXPECT_FLOAT_EQ(oil.valueOffset.y, 8.0f);
    // An unknown type word reads NONE, and none of the dial keys.
    EXPECT_EQ(e[1].displayType, Type::None);
    EXPECT_FALSE(e[1].displayZero);
}

// A range with min equal to max would divide by zero, so both the quadrant at index 0 and the bar
// at index 7 must come out with scale 0.
TEST(EicasSettings, AnEmptyRangeGivesNoScale) {
    LoadedEicas l(
        "N1DisplayType=QUADRANT\nN1Min=50\nN1Max=50\nN1EndAngle=360\n"
        "FFDisplayType=BAR\nFFMin=5\nFFMax=5\nFFBox=0,0,10,100\n");
    EXPECT_FLOAT_EQ(l.eicas.settings().engines[0].scale, 0.0f);
    EXPECT_FLOAT_EQ(l.eicas.settings().engines[7].scale, 0.0f);
}

// Slots that no key names take their values from slots read earlier. The danger quadrant keeps the
// default white but takes the normal quadrant's width 4. The off quadrant takes the normal
// quadrant's red with its own width 6. The text, sector and bar slots take the needle colours. The
// high alert takes the off quadrant's width 6. Total fuel takes the foreground blue, TAT takes
// SAT's yellow, spoiler takes gear's grey, and user message slot 9 takes the foreground blue.
TEST(EicasSettings, StyleSlotsTakeTheirDefaultsFromSlotsReadBefore) {
    LoadedEicas l(
        "QuadrantNormalColor=RED\nQuadrantNormalThickness=4\nQuadrantOffThickness=6\n"
        "NeedleNormalColor=GREEN\nNeedleDangerColor=BLUE\nFrameNormalThickness=9\n"
        "InfoSATColor=YELLOW\nInfoGearColor=GREY\nForegroundColor=BLUE\n");
    const StyleTable& st = l.eicas.styles();
    const struct {
        int slot;
        uint32_t color;
        float width;
        StyleKind kind;
    } cases[] = {
        {kEicasQuadrantDanger, kWhite, 4.0f, StyleKind::Pen},
        {kEicasQuadrantOff, kRed, 6.0f, StyleKind::PenAndFill},
        {kEicasTextNormal, kGreen, 1.0f, StyleKind::Fill},
        {kEicasTextDanger, kBlue, 1.0f, StyleKind::Fill},
        {kEicasSectorNormal, kGreen, 1.0f, StyleKind::Fill},
        {kEicasFrameNormal, kRed, 9.0f, StyleKind::Pen},
        // The normal frame's thickness key is read again for the off frame.
        {kEicasFrameOff, kRed, 9.0f, StyleKind::Pen},
        {kEicasBarNormal, kGreen, 1.0f, StyleKind::Fill},
        {kEicasBarDanger, kBlue, 1.0f, StyleKind::Fill},
        {kEicasHighAlert, kWhite, 6.0f, StyleKind::PenAndFill},
        {kEicasCheckList, kWhite, 1.0f, StyleKind::ShortDashPen},
        {kEicasUnset, 0, 1.0f, StyleKind::None},
        {kEicasInfoSlots.style(kEicasInfoTotalFuel), kBlue, 1.0f, StyleKind::Fill},
        {kEicasInfoSlots.style(kEicasInfoTat), kYellow, 1.0f, StyleKind::Fill},
        {kEicasInfoSlots.style(kEicasInfoSpoiler), kGrey, 1.0f, StyleKind::Fill},
        {kEicasMessageSlots.style(9), kBlue, 1.0f, StyleKind::Fill},
    };
    for (const auto& c : cases) {
        const DrawStyle& d = st.style(c.slot);
        EXPECT_EQ(d.configuredColor, c.color) << c.slot;
        EXPECT_FLOAT_EQ(d.width, c.width) << c.slot;
        EXPECT_EQ(d.kind, c.kind) << c.slot;
    }
    // No key names the pie slots, yet both are expected to be transparent.
    EXPECT_TRUE(st.isTransparent(kEicasPieNormal));
    EXPECT_TRUE(st.isTransparent(kEicasPieDanger));
}

// BOLD is stored as style 1 and ITALIC as 2, and the tick font keeps Courier at size 75. The TAT
// font copies both SAT's face and size (Serif, 33). The spoiler font copies gear's size 21 but
// keeps Courier, because no key sets a gear face. UserMessage3 lands at message font index 2.
TEST(EicasSettings, FontsDefaultToCourierAndTheSecondInfoFontsFollowTheirPartners) {
    LoadedEicas l(
        "DigitFont=Mono\nDigitFontSize=40\nDigitFontStyle=BOLD\n"
        "InfoSATFont=Serif\nInfoSATFontSize=33\nInfoGearFontSize=21\n"
        "UserMessage3FontStyle=ITALIC\n");
    const FontTable& ft = l.eicas.fonts();
    EXPECT_EQ(ft.fontSpec(kEicasFontDigits).face, L"Mono");
    EXPECT_EQ(ft.fontSpec(kEicasFontDigits).style, 1);
    EXPECT_EQ(ft.fontSpec(kEicasFontTicks).face, L"Courier");
    EXPECT_EQ(ft.fontSpec(kEicasFontTicks).size, 75);
    EXPECT_EQ(ft.fontSpec(kEicasInfoSlots.font(kEicasInfoTat)).face, L"Serif");
    EXPECT_EQ(ft.fontSpec(kEicasInfoSlots.font(kEicasInfoTat)).size, 33);
    EXPECT_EQ(ft.fontSpec(kEicasInfoSlots.font(kEicasInfoSpoiler)).size, 21);
    EXPECT_EQ(ft.fontSpec(kEicasInfoSlots.font(kEicasInfoSpoiler)).face, L"Courier");
    EXPECT_EQ(ft.fontSpec(kEicasMessageSlots.font(2)).style, 2);
}

// With N1 at 50 between idle 20 and max 80 the position is (50 - 20) / 60 = 0.5, and 1.2 + 0.5 *
// (2.4 - 1.2) gives 1.8.
TEST(EicasSettings, CeprParametersReachTheSampler) {
    simdata_test::FakeHost host;
    // The live snapshot is reset so values from earlier tests cannot reach this sampling.
    liveSnapshot() = SimSnapshot{};
    host.setNumber(267, 1.0);   // one engine
    host.setNumber(624, 50.0);  // N1
    LoadedEicas l("CEPR_N1Idle=20\nCEPR_N1Max=80\nCEPR_EPRMin=1.2\nCEPR_EPRMax=2.4\n");
    sampleFrame();
    EXPECT_NEAR(CEPR(0), 1.8, 1e-12);  // halfway from 20 to 80
    // The mapping is module-wide: an EICAS without the keys puts the defaults back.
    LoadedEicas defaults("");
    sampleFrame();
    // The expected value is the default mapping evaluated at the same N1 of 50.
    EXPECT_NEAR(CEPR(0), 1.0 + 0.8 * 25.0 / 75.0, 1e-12);
}

// METRIC selects Metric, while IMPERIAL is not recognised and leaves US. An empty value gives no
// engine-off character, and so does the single byte in the third case.
TEST(EicasSettings, EngineOffCharAndUnits) {
    const struct {
        const char* keys;
        bool hasChar;
        UnitSystem units;
    } cases[] = {{"EngineOffChar=-x\nUnits=METRIC\n", true, UnitSystem::Metric},
                 {"EngineOffChar=\nUnits=IMPERIAL\n", false, UnitSystem::US},
                 {"EngineOffChar=\xF9\n", false, UnitSystem::US}};
    for (const auto& c : cases) {
        LoadedEicas l(c.keys);
        EXPECT_EQ(l.eicas.settings().hasEngineOffChar(), c.hasChar) << c.keys;
        EXPECT_EQ(l.eicas.settings().units, c.units) << c.keys;
    }
    LoadedEicas dash("EngineOffChar=-x\n");
    // Only the first character of the value is kept, so "-x" stores '-'.
    EXPECT_EQ(dash.eicas.settings().engineOffChar, '-');
}

}  // namespace
}  // namespace zentra::eicas_test
