/*
 * Checks the annunciation group: the vertical speed needle and its scale, the flight mode
 * annunciator columns, the ILS deviation scales and the marker beacon letters. Tests switch other
 * parts off with configuration keys, set SimSnapshot fields and compare the recorded lines and
 * texts. The helpers vsNeedleOffset, fmaColumnEntry and ilsScalesShown are called directly,
 * fmaColumnEntry under a SnapshotBinding so that it reads the test's snapshot. A
 * VerticalSpeedIndicator is laid out before its unit, pivot, scaleX and centreY are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/zentra/pfd/elements_fixture.h"
#include "zentra/pfd/deviation_display.h"
#include "zentra/pfd/mode_annunciator.h"
#include "zentra/pfd/vertical_speed.h"

namespace zentra {
namespace {

using pfd_test::ElementsFixture;
using pfd_test::ofKind;
using pfd_test::texts;

TEST(VerticalSpeed, NeedleOffsetsAndColours) {
    // Only the needle: no FMA, no deviation scales. A high-rate colour of its
    // own, so the test can tell the needles apart.
    ElementsFixture f("FMA=FALSE\nILSDisplay=NEVER\nVSHighIndicatorColor=RED\n");
    VerticalSpeedIndicator vsi;
    {
        PfdPaint p = f.paintContext();
        // Layout comes first, because unit, pivot, scaleX and centreY are all read from the
        // laid-out indicator.
        vsi.layout(p);
    }
    const float u = vsi.unit();
    ASSERT_GT(u, 0);
    const uint32_t normal = f.styles.style(kStyleVsNeedle).colorInUse;
    const uint32_t high = f.styles.style(kStyleVsHighNeedle).colorInUse;
    ASSERT_NE(normal, high);
    // The offset in marks is not linear: 1000 fpm is 2 marks, 1500 is 3, 3000 is 5, and from 6000
    // it stays at 6. Past 6000 the needle also switches to the high-rate colour.
    const struct {
        double fpm;
        float marks;
        bool high;
    } cases[] = {{1500, 3, false},   {3000, 5, false},  {6000, 6, false}, {7000, 6, true},
                 {-1000, -2, false}, {-7000, -6, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fpm);
        EXPECT_NEAR(vsNeedleOffset(c.fpm, u), c.marks * u, 1e-3);
        f.snapshot.verticalSpeed = c.fpm;
        const auto lines =
            ofKind(f.record([&](PfdPaint& p) { vsi.paint(p); }), gfx::DrawKind::Line);
        ASSERT_FALSE(lines.empty());
        // The needle is the last line painted, after the scale marks.
        const gfx::DrawRecord& needle = lines.back();
        EXPECT_NEAR(needle.points[0].x, vsi.pivot().x, 1e-3);
        EXPECT_NEAR(needle.points[1].x, vsi.scaleX(), 1e-3);
        // Y grows downward, so a climb puts the needle's tip above the centre: at 1500 fpm it ends
        // 3u higher.
        EXPECT_NEAR(needle.points[1].y, vsi.centreY() - c.marks * u, 1e-2);
        EXPECT_EQ(needle.penColor, c.high ? high : normal);
    }
    // A NaN rate leaves the needle at zero.
    EXPECT_EQ(vsNeedleOffset(NAN, u), 0);
}

TEST(VerticalSpeed, ScaleLabelsAndNonNeedleShapes) {
    ElementsFixture f("FMA=FALSE\n");
    f.snapshot.verticalSpeed = 500;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAnnunciations(p); });
    // Each non-zero label is drawn twice, and 0 once.
    const std::vector<std::wstring> labels = {L"4", L"4", L"2", L"2", L"1", L"1", L"0"};
    EXPECT_EQ(texts(records), labels);
    // Radial ticks: every scale line ends at the pivot right of the box (940 + 2 * 60).
    const auto lines = ofKind(records, gfx::DrawKind::Line);
    ASSERT_EQ(lines.size(), 14u);  // 13 marks and the needle
    // Every line but the last is a scale mark, and each one ends at the pivot x of 1060.
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NEAR(lines[i].points[1].x, 1060, 1e-3);
    EXPECT_NEAR(lines.back().points[0].x, 1060, 1e-3);

    ElementsFixture arc("VSShape=ARC\nFMA=FALSE\nILSDisplay=NEVER\n");
    // With the ARC shape and the FMA and ILS scales off, nothing is drawn here.
    EXPECT_TRUE(arc.record([&](PfdPaint& p) { arc.elements.paintAnnunciations(p); }).empty());
}

TEST(ModeAnnunciator, ColumnTwo) {
    ElementsFixture f;
    // fmaColumnEntry reads the bound snapshot, so the flag changes below take effect without a
    // repaint.
    SnapshotBinding binding(f.snapshot);
    f.snapshot.apHeadingHold = 1;
    FmaEntry e = fmaColumnEntry(2, 2);
    EXPECT_EQ(e.text, L"HDG");
    EXPECT_EQ(e.line, 0);
    f.snapshot.apNavHold = 1;  // NAV armed as well: only NAV, on the last line
    e = fmaColumnEntry(2, 2);
    EXPECT_EQ(e.text, L"NAV");
    EXPECT_EQ(e.line, 1);
    // When GPS drives navigation, the lateral mode reads FMS. With three lines it moves to the
    // last one, index 2.
    f.snapshot.gpsDrivesNav = 1;
    EXPECT_EQ(fmaColumnEntry(2, 3).text, L"FMS");
    EXPECT_EQ(fmaColumnEntry(2, 3).line, 2);
    // Approach hold takes over the column as LOC. Column 3 has nothing for these flags.
    f.snapshot.apApproachHold = 1;
    EXPECT_EQ(fmaColumnEntry(2, 2).text, L"LOC");
    EXPECT_TRUE(fmaColumnEntry(3, 2).text.empty());
}

TEST(ModeAnnunciator, ColumnsSeparatorsAndPlaces) {
    ElementsFixture f("FMAColumns=4\nILSDisplay=NEVER\nVSDisplay=FALSE\n");
    f.snapshot.apSpeedHold = 1;
    f.snapshot.apAltitudeHold = 1;
    f.snapshot.apGlideslopeHold = 1;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAnnunciations(p); });
    const auto lines = ofKind(records, gfx::DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u);  // between four columns of 175 from x = 100
    EXPECT_NEAR(lines[0].points[0].x, 275, 1e-3);
    // The third separator is three widths in: 100 + 3 × 175 = 625.
    EXPECT_NEAR(lines[2].points[0].x, 625, 1e-3);
    const auto t = ofKind(records, gfx::DrawKind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, L"SPD");
    // The text sits at the column's centre, 100 + 175 / 2 = 187.5, on the top row at y 0.
    EXPECT_NEAR(t[0].points[0].x, 187.5, 1e-3);
    EXPECT_NEAR(t[0].points[0].y, 0, 1e-3);
    EXPECT_EQ(t[1].text, L"G/S");  // the later row of column 1 wins
    EXPECT_GT(t[1].points[0].y, 0);
}

// Never hides the scales, OnSignal needs both glideslope and localizer, and Always shows them even
// with neither.
TEST(DeviationScales, ShownByDisplayModeAndSignals) {
    const struct {
        DisplayCondition mode;
        bool gs, loc, shown;
    } cases[] = {
        {DisplayCondition::Never, true, true, false},
        {DisplayCondition::OnSignal, false, true, false},  // localizer only
        {DisplayCondition::OnSignal, true, false, false},
        {DisplayCondition::OnSignal, true, true, true},
        {DisplayCondition::Always, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ilsScalesShown(c.mode, c.gs, c.loc), c.shown);
    }
    ElementsFixture f("FMA=FALSE\nVSDisplay=FALSE\n");
    // A valid localizer alone draws nothing with the FMA and VS off.
    f.snapshot.hsiCdiValid = 1;
    EXPECT_TRUE(f.record([&](PfdPaint& p) { f.elements.paintAnnunciations(p); }).empty());
    f.snapshot.hsiGsiValid = 1;
    f.snapshot.hsiGsiNeedle = 0.5;
    // With the glideslope valid as well, the scales are painted.
    EXPECT_FALSE(f.record([&](PfdPaint& p) { f.elements.paintAnnunciations(p); }).empty());
}

TEST(MarkerBeacons, OuterBeforeMiddleBeforeInner) {
    ElementsFixture f("OMIPosition=500,300\n");
    const PfdSharedSelections none;
    auto markers = [&] {
        return ofKind(
            f.record([&](PfdPaint& p) { f.elements.paintMarkersAndFields(p, none, false); }),
            gfx::DrawKind::Text);
    };
    f.snapshot.middleMarker = true;
    f.snapshot.innerMarker = true;
    auto t = markers();
    ASSERT_FALSE(t.empty());
    // Middle beats inner and is drawn padded at the configured x of 500. Outer then beats middle.
    EXPECT_EQ(t[0].text, L" M ");
    EXPECT_EQ(t[0].points[0].x, 500);
    f.snapshot.outerMarker = true;
    EXPECT_EQ(markers()[0].text, L" O ");
    f.snapshot = SimSnapshot{};
    // With a cleared snapshot, no marker text stands at the configured y of 300.
    for (const auto& r : markers()) EXPECT_NE(r.points[0].y, 300);
}

}  // namespace
}  // namespace zentra
