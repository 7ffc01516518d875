/*
 * Loads PFD sections through PfdDisplay::loadSettings and checks the settings, style table and
 * font table that result. The tests cover the layout and colours an empty section gives, how
 * limit-band shapes pick style kinds, which keys are skipped when a mode or switch makes them
 * irrelevant, which slots and fields fall back to others, and that a second load starts again from
 * the defaults. Each test writes its section into a ConfigFile via pfdSection, so every display
 * reads its own file. Colours compare as packed integers with red in the low byte, as the
 * "200,100,0" note on the earth colour shows.
 */
#include <gtest/gtest.h>

#include "pfd_fixture.h"
#include "tests/support/expect_rect.h"
#include "zentra/pfd/pfd_styles.h"

namespace zentra {
namespace {

using pfd_test::pfdSection;
using test_support::ConfigFile;
using test_support::expectRect;

// Both members are built before the constructor body runs, so loadSettings finds the written file;
// holding the ConfigFile as a member keeps it for the life of the display that read it.
struct Loaded {
    explicit Loaded(const std::string& section) : file(pfdSection(section)) {
        pfd.loadSettings(file.path());
    }
    ConfigFile file;
    PfdDisplay pfd{nullptr};
};

TEST(PfdSettings, EmptySectionGivesTheDefaultLayout) {
    Loaded l("");
    const PfdSettings& s = l.pfd.settings();
    // Even an empty section counts as configured, so every expectation below is a built-in
    // default.
    EXPECT_TRUE(l.pfd.configured());
    expectRect(s.speedTapeBox, 0, 200, 180, 600);
    expectRect(s.altitudeTapeBox, 820, 200, 110, 600);
    expectRect(s.attitude.box, 200, 200, 600, 600);
    EXPECT_EQ(s.attitude.shape, AttitudeShape::Rectangle);
    EXPECT_FALSE(s.speed.window);
    EXPECT_TRUE(s.speed.tape);
    EXPECT_TRUE(s.altitude.window);
    EXPECT_EQ(s.altitude.rollingDigits, 2);
    EXPECT_EQ(s.speed.minSpeedShape, LimitBand::Scale);
    EXPECT_EQ(s.speed.maxSpeedShape, LimitBand::Scale);

    const StyleTable& st = l.pfd.styles();
    // Every style slot exists after a load whether or not the section names it, and the pen and
    // brush checks below show that the defaults also create the drawing objects.
    EXPECT_EQ(st.count(), kPfdStyleSlots);
    EXPECT_EQ(st.style(kStyleForeground).configuredColor, 0xFFFFFFu);
    EXPECT_EQ(st.style(kStyleEarth).configuredColor, 0x0064C8u);       // "200,100,0"
    EXPECT_EQ(st.style(kStyleSky).configuredColor, 0xFF3232u);         // "50,50,255"
    EXPECT_EQ(st.style(kStyleBarOutline).configuredColor, 0x00FFFFu);  // yellow
    EXPECT_EQ(st.style(kStyleMinSpeedPen).kind, StyleKind::Pen);
    EXPECT_EQ(st.style(kStyleMinSpeedFill).kind, StyleKind::Fill);
    EXPECT_EQ(st.style(kStyleGroundHatch).kind, StyleKind::PenAndDiagonalHatch);
    EXPECT_EQ(st.style(kStyleHeadingLine).kind, StyleKind::Pen);
    EXPECT_NE(st.pen(kStyleAttitude), nullptr);
    EXPECT_NE(st.brush(kStyleSky), nullptr);

    const FontTable& f = l.pfd.fonts();
    EXPECT_EQ(f.count(), kPfdFontSlots);
    EXPECT_EQ(f.fontSpec(kFontAttitude).face, L"Courier");
    EXPECT_EQ(f.fontSpec(kFontAttitude).size, 75);
    EXPECT_EQ(f.fontSpec(kFontHsiSmall).size, 37);  // half of the HSI font, rounded down
    EXPECT_EQ(s.info.fields[kInfoAP].label, L"A/P");
    EXPECT_EQ(s.info.fields[kInfoYawDamper].label, L"YD");
    // The course field's default x of -1000 is the same value an unread user-message position
    // keeps in a later test.
    EXPECT_FLOAT_EQ(s.info.fields[kInfoCourse].position.x, -1000);
}

// Each shape name goes into both the minimum and maximum keys, and the table gives the kinds the
// min and max pen and fill slots must take: NONE clears both, LINE needs only a pen, and DOTS and
// SCALE need a pen and a fill.
TEST(PfdSettings, LimitBandShapesAndTheirStyleKinds) {
    const struct {
        const char* text;
        LimitBand shape;
        StyleKind pen;
        StyleKind fill;
    } cases[] = {
        {"NONE", LimitBand::None, StyleKind::None, StyleKind::None},
        {"LINE", LimitBand::Line, StyleKind::Pen, StyleKind::None},
        {"DOTS", LimitBand::Dots, StyleKind::Pen, StyleKind::Fill},
        // Only three names are offered; SCALE reads as the default, which is SCALE.
        {"SCALE", LimitBand::Scale, StyleKind::Pen, StyleKind::Fill},
        {"WAVY", LimitBand::Scale, StyleKind::Pen, StyleKind::Fill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a fresh display, so no shape from an earlier case carries over. Thickness
        // 3 is set in every case to show that it takes effect only for LINE.
        Loaded l(std::string("SpeedTapeMinSpeedShape=") + c.text +
                 "\nSpeedTapeMaxSpeedShape=" + c.text + "\nSpeedTapeMaxSpeedThickness=3\n");
        EXPECT_EQ(l.pfd.settings().speed.minSpeedShape, c.shape);
        EXPECT_EQ(l.pfd.settings().speed.maxSpeedShape, c.shape);
        EXPECT_EQ(l.pfd.styles().style(kStyleMinSpeedPen).kind, c.pen);
        EXPECT_EQ(l.pfd.styles().style(kStyleMinSpeedFill).kind, c.fill);
        EXPECT_EQ(l.pfd.styles().style(kStyleMaxSpeedPen).kind, c.pen);
        EXPECT_EQ(l.pfd.styles().style(kStyleMaxSpeedFill).kind, c.fill);
        // The maximum band's own thickness counts only for a plain line.
        EXPECT_FLOAT_EQ(l.pfd.styles().style(kStyleMaxSpeedPen).width,
                        c.shape == LimitBand::Line ? 3.0f : 1.0f);
    }
}

// SpeedMode=RELATIVE makes the loader skip the tape and window keys. Every value checked below
// except the mode and the indicator shape is the default rather than the file's: step stays 5, not
// 10, and rolling digits stay 1, not 3.
TEST(PfdSettings, RelativeSpeedModeReadsNoTapeKeys) {
    Loaded l(
        "SpeedMode=RELATIVE\nSpeedWindow=TRUE\nSpeedTapeStep=10\nSpeedMin=50\n"
        "SpeedTapeSmallTickSize=5\nSpeedTapeMinSpeedWidth=30\nSpeedWindowRollingDigits=3\n"
        "SpeedIndicatorShape=DIAMOND\n");
    const SpeedSettings& s = l.pfd.settings().speed;
    EXPECT_EQ(s.mode, SpeedMode::Relative);
    // DIAMOND is still read in relative mode and maps to shape 6.
    EXPECT_EQ(s.indicatorShape, 6);
    EXPECT_EQ(s.step, 5);
    EXPECT_FLOAT_EQ(s.speedMin, 30.0f);
    EXPECT_FLOAT_EQ(s.smallTickSize, 20.0f);
    EXPECT_FLOAT_EQ(s.minSpeedWidth, 10.0f);
    EXPECT_EQ(s.rollingDigits, 1);
}

// With SpeedTape=FALSE the step key is ignored. One rolling digit disables the drum, so its step
// is ignored too, and a CIRCLE attitude ignores AttitudeBox but still reads AttitudeCenter.
TEST(PfdSettings, ConditionalKeysFollowTheirSwitches) {
    Loaded off(
        "SpeedTape=FALSE\nSpeedTapeStep=10\nAltitudeWindowRollingDigits=1\n"
        "AltitudeWindowRollingStep=50\nAttitudeShape=CIRCLE\nAttitudeBox=0,0,10,10\n"
        "AttitudeCenter=400,450\n");
    EXPECT_EQ(off.pfd.settings().speed.step, 5);
    EXPECT_EQ(off.pfd.settings().altitude.rollingDigits, 0);  // one drum digit turns the drum off
    EXPECT_EQ(off.pfd.settings().altitude.rollingStep, 10);
    expectRect(off.pfd.settings().attitude.box, 200, 200, 600, 600);
    EXPECT_FLOAT_EQ(off.pfd.settings().attitude.center.x, 400);

    // With the tape on by default and the window switched on, the same kind of keys are honoured.
    Loaded on("SpeedTapeStep=10\nSpeedWindow=TRUE\nSpeedWindowRollingDigits=2\n");
    EXPECT_EQ(on.pfd.settings().speed.step, 10);
    EXPECT_EQ(on.pfd.settings().speed.rollingDigits, 2);
}

// Only a few keys are set. The other expected values show which slot or field each unset one
// copies from.
TEST(PfdSettings, DefaultsTakenFromOtherSlotsAndFields) {
    Loaded l(
        "ForegroundColor=GREEN\nSpeedTapeForegroundColor=CYAN\nAPArmColor=TRANSPARENT\n"
        "AttitudeBankIndicatorBackgroundColor=TRANSPARENT\nInfoAPColor=RED\nInfoGSColor=AMBER\n"
        "SpeedWindowFont=Sans\nSpeedWindowFontSize=60\nHSIFontSize=51\n"
        "InfoVOR1IdAlignment=LEFT\nInfoVOR1IdDisplay=ON_SIGNAL\nInfoVOR2IdAlignment=RIGHT\n"
        "UserMessage1Label=CHECK_FUEL\nUserMessage1Position=10,20\nUserMessage2Position=5,5\n");
    const StyleTable& st = l.pfd.styles();
    EXPECT_EQ(st.style(kStyleAttitude).configuredColor, 0x00FF00u);  // attitude from the foreground
    EXPECT_EQ(st.style(kStyleAttitudeFrame).configuredColor,
              0x00FF00u);  // frame from the attitude slot
    EXPECT_EQ(st.style(kStyleAltitudeTape).configuredColor,
              0xFFFF00u);  // altitude tape from the speed tape
    // The speed window slot also ends up cyan, the SpeedTapeForegroundColor value.
    EXPECT_EQ(st.style(kStyleSpeedWindow).configuredColor, 0xFFFF00u);
    // A TRANSPARENT colour leaves the slot with no pen.
    EXPECT_TRUE(st.isTransparent(kStyleApArmed));
    EXPECT_EQ(st.pen(kStyleApArmed), nullptr);
    EXPECT_TRUE(st.isTransparent(kStyleBankPointer));
    EXPECT_FALSE(st.isTransparent(kStyleApEngaged));
    // FD is red although only InfoAPColor was set, Baro is amber from InfoGSColor, and TAS is
    // green from the general foreground.
    EXPECT_EQ(st.style(kPfdInfoSlots.style(kInfoFD)).configuredColor, 0x0000FFu);
    EXPECT_EQ(st.style(kPfdInfoSlots.style(kInfoBaro)).configuredColor, 0x0096FFu);
    EXPECT_EQ(st.style(kPfdInfoSlots.style(kInfoTAS)).configuredColor, 0x00FF00u);

    const FontTable& f = l.pfd.fonts();
    EXPECT_EQ(f.fontSpec(kFontSpeedRolling).face, L"Sans");
    EXPECT_EQ(f.fontSpec(kFontSpeedRolling).size, 60);
    EXPECT_EQ(f.fontSpec(kFontAltitudeWindow).size, 60);   // altitude window from the speed window
    EXPECT_EQ(f.fontSpec(kFontAltitudeRolling).size, 60);  // and its drum from the altitude window
    // HSIFontSize=51 halves to 25, rounding down.
    EXPECT_EQ(f.fontSpec(kFontHsiSmall).size, 25);

    const PfdInfoSettings& info = l.pfd.settings().info;
    // LEFT on the VOR1 ident is copied to its bearing and to the course field as alignment 9, and
    // RIGHT on the VOR2 ident gives its distance 12. Both display conditions end up ON_SIGNAL,
    // though only VOR1's was set.
    EXPECT_EQ(info.fields[kInfoVOR1Bearing].alignment, 9);
    EXPECT_EQ(info.fields[kInfoCourse].alignment, 9);
    EXPECT_EQ(info.fields[kInfoCourse].display, DisplayCondition::OnSignal);
    EXPECT_EQ(info.fields[kInfoVOR2Distance].alignment, 12);
    EXPECT_EQ(info.fields[kInfoVOR2Distance].display, DisplayCondition::OnSignal);

    const auto& messages = l.pfd.settings().userMessages;
    // Underscores in a label are read as spaces.
    EXPECT_EQ(messages[0].label, L"CHECK FUEL");
    EXPECT_FLOAT_EQ(messages[0].position.x, 10);
    EXPECT_TRUE(messages[1].label.empty());
    EXPECT_FLOAT_EQ(messages[1].position.x, -1000);  // no label: its position is not read
}

// Two files are loaded into one display. The second sets only the mode, so step and window falling
// back to 5 and false proves that the first load's values were dropped.
TEST(PfdSettings, ReloadStartsFromTheDefaults) {
    ConfigFile first(pfdSection("SpeedTapeStep=10\nSpeedWindow=TRUE\n"));
    ConfigFile second(pfdSection("SpeedMode=RELATIVE\n"));
    PfdDisplay pfd(nullptr);
    pfd.loadSettings(first.path());
    EXPECT_EQ(pfd.settings().speed.step, 10);
    pfd.loadSettings(second.path());
    EXPECT_EQ(pfd.settings().speed.step, 5);
    EXPECT_FALSE(pfd.settings().speed.window);
}

}  // namespace
}  // namespace zentra
