/*
 * Checks the altitude group: the tape's ticks, labels, ground marking and autopilot index, the
 * rolling-drum altitude window, and the radio altitude box. Each painted test sets SimSnapshot
 * fields and settings on an ElementsFixture, paints through record, and filters the draw records
 * by kind, clip or coordinates. The expected positions follow from a centre line at y 500, 1.2
 * units per foot and ticks drawn leftwards from the tape's right edge at x 930. The formatters
 * altitudeTapeLabel, altitudeWindowValue and radioAltitudeText are also called directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/zentra/pfd/elements_fixture.h"
#include "zentra/pfd/altitude_tape.h"
#include "zentra/pfd/altitude_window.h"
#include "zentra/pfd/radio_altitude.h"

namespace zentra {
namespace {

using pfd_test::ElementsFixture;
using pfd_test::ofKind;
using pfd_test::texts;

// The tick window runs 300 ft either side of 2030, so labels come every 100 ft from 1700 to 2300.
// Ground aspect None keeps ground shapes out of the records.
TEST(AltitudeTape, DefaultTickWindowAt2030Feet) {
    ElementsFixture f;
    f.snapshot.indicatedAltitude = 2030;
    f.snapshot.heightAboveLastGround = 5000;  // ground far below the window
    f.snapshot.apAltitude = 2000;
    f.settings.altitude.groundAspect = GroundAspect::None;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); });
    // Tape labels come before the window's readout.
    std::vector<std::wstring> labels;
    std::vector<float> labelY;
    for (const auto& r : records) {
        if (r.kind != gfx::DrawKind::Text || r.fontSize == 0) continue;
        // Only the tape's labels carry this clip, 600 units tall from y 200, which keeps the
        // window's readout out of the list.
        if (r.clip && r.clip->y == 200 && r.clip->height == 600) {
            labels.push_back(r.text);
            labelY.push_back(r.points[0].y);
        }
    }
    const std::vector<std::wstring> expected = {L"1700", L"1800", L"1900", L"2000",
                                                L"2100", L"2200", L"2300"};
    ASSERT_EQ(labels, expected);
    // Centre line 500, 600 units for 500 ft: 2000 ft sits 36 units below.
    EXPECT_NEAR(labelY[3], 536, 1e-2);
    // 1700 ft is 330 ft below 2030: 330 × 1.2 = 396 units under the centre line, so y 896.
    EXPECT_NEAR(labelY[0], 896, 1e-2);
    // 13 ticks from 1700 to 2300, big (40) on the labels and small (20) between.
    const auto lines =
        pfd_test::select(ofKind(records, gfx::DrawKind::Line),
                         [](const gfx::DrawRecord& r) { return r.points[0].y == r.points[1].y; });
    // The check allows further horizontal lines after the ticks. lines[0] and lines[1] are taken
    // to be the ticks at 1700 and 1750, one tick every 50 ft.
    ASSERT_GE(lines.size(), 13u);
    EXPECT_NEAR(lines[0].points[0].x - lines[0].points[1].x, 40, 1e-3);  // 1700, towards -x
    EXPECT_NEAR(lines[1].points[0].x - lines[1].points[1].x, 20, 1e-3);  // 1750
    EXPECT_NEAR(lines[0].points[0].x, 930, 1e-3);                        // the right edge
}

TEST(AltitudeTape, LabelForms) {
    const struct {
        int32_t form;
        const wchar_t* text;
    } cases[] = {{0, L"12300"}, {1, L"123"}, {2, L"12"}, {3, L"300"}, {4, L"2300"}};
    for (const auto& c : cases) {
        EXPECT_EQ(altitudeTapeLabel(12300, c.form), c.text) << c.form;
    }
    // Short values keep their width with leading zeros: 500 in hundreds is 5, shown as 005; in
    // thousands it is 0, shown as 00.
    EXPECT_EQ(altitudeTapeLabel(500, 1), L"005");
    EXPECT_EQ(altitudeTapeLabel(500, 2), L"00");
}

// At 100 ft the window reaches 200 ft below zero, so this checks that no negative labels appear
// and where the tape's vertical line and the ground bar meet.
TEST(AltitudeTape, NothingBelowZeroAndTheLineStartsAtZero) {
    ElementsFixture f("AltitudeTapeDisplay=FULL\n");
    f.snapshot.indicatedAltitude = 100;
    f.snapshot.heightAboveLastGround = 100;
    f.settings.altitude.groundAspect = GroundAspect::Bar;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); });
    for (const auto& t : texts(records)) EXPECT_NE(t.front(), L'-');
    // Altitude 0 lies 120 units below the centre line: the vertical line runs
    // from there up to 400 ft, the top of the tick window; the ground bar down
    // from there to 100 - 300 ft.
    std::vector<float> ends;
    for (const auto& r : ofKind(records, gfx::DrawKind::Line)) {
        // Altitude 0 is 100 ft under the centre: 100 × 1.2 = 120 units, so both lines of interest
        // start at y 620 on the tape edge at x 930.
        if (r.points[0].x == 930 && r.points[1].x == 930 && std::abs(r.points[0].y - 620) < 1e-2) {
            ends.push_back(r.points[1].y);
        }
    }
    ASSERT_EQ(ends.size(), 2u);
    // Upward to 400 ft: 400 × 1.2 = 480 units above 620, so y 140.
    EXPECT_NEAR(ends[0], 620 - 400 * 1.2, 1e-2);
    // Downward to -200 ft: 200 × 1.2 = 240 units below 620, so y 860.
    EXPECT_NEAR(ends[1], 620 + 200 * 1.2, 1e-2);
}

// The default ground aspect hatches the ground, and altitude hold engaged draws the autopilot
// altitude index in the engaged style.
TEST(AltitudeTape, HatchedGroundAndEngagedIndex) {
    ElementsFixture f;
    f.snapshot.indicatedAltitude = 1000;
    f.snapshot.heightAboveLastGround = 200;  // ground at 800 ft: 240 units below centre
    f.snapshot.apAltitude = 1100;
    f.snapshot.apAltitudeHold = 1;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); });
    const auto fills = ofKind(records, gfx::DrawKind::FillRectangle);
    const auto hatch =
        pfd_test::select(fills, [](const gfx::DrawRecord& r) { return r.hatchStyle >= 0; });
    // Exactly one fill has a hatch style set, and that fill is the ground area.
    ASSERT_EQ(hatch.size(), 1u);
    // Ground at 800 ft is 200 ft below 1000: 240 units below 500, so its top edge is at y 740.
    EXPECT_NEAR(hatch[0].points[0].y, 740, 1e-2);
    // Down to the window's lower end, 1000 - 300 ft: 360 units below centre.
    EXPECT_NEAR(hatch[0].points[3].y, 860, 1e-2);
    const auto polygons = ofKind(records, gfx::DrawKind::Polygon);
    ASSERT_FALSE(polygons.empty());
    // The triangle points right at 1100 ft (120 units above centre) on the tape's edge.
    EXPECT_NEAR(polygons[0].points[0].x, 930, 1e-2);
    EXPECT_NEAR(polygons[0].points[0].y, 380, 1e-2);
    EXPECT_EQ(polygons[0].penColor, f.styles.style(kStyleApEngaged).colorInUse);
}

// altitudeWindowValue brings 12337 down to the step, 12320. The drum texts then run 20 apart
// around it, with last two digits 80, 00, 20, 40 and 60.
TEST(AltitudeWindow, DrumAt12337WithStep20) {
    ElementsFixture f("AltitudeWindowRollingStep=20\n");
    f.snapshot.indicatedAltitude = 12337;
    f.snapshot.indicatedAltitudeInt = 12337;
    // With the tape off, every recorded text belongs to the window.
    f.settings.altitude.tape = false;
    EXPECT_EQ(altitudeWindowValue(12337, 20), 12320);
    const auto t = texts(f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); }));
    const std::vector<std::wstring> expected = {L"3",  L"2",  L"1",  L"80",
                                                L"00", L"20", L"40", L"60"};
    EXPECT_EQ(t, expected);
}

TEST(AltitudeWindow, NegativeAltitudes) {
    // The value moves toward zero to a multiple of the step: -5 gives 0, and -10 stays -10.
    EXPECT_EQ(altitudeWindowValue(-5, 10), 0);
    EXPECT_EQ(altitudeWindowValue(-10, 10), -10);
    EXPECT_EQ(altitudeWindowValue(1234, 0), 1234);  // a zero step does not divide
    ElementsFixture f;
    f.settings.altitude.tape = false;
    f.snapshot.indicatedAltitudeInt = -10;
    f.snapshot.indicatedAltitude = -10;
    // A negative window value replaces the readout with NEG alone.
    EXPECT_EQ(texts(f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); })),
              std::vector<std::wstring>{L"NEG"});
    f.snapshot.indicatedAltitudeInt = -5;
    f.snapshot.indicatedAltitude = -5;
    const auto t = texts(f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); }));
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), L"NEG");
}

TEST(AltitudeWindow, OneDrumDigitShowsThePlainNumber) {
    // One drum digit and no triangle: 12345.4 is drawn as the single string 12340, and its box is
    // the only fill.
    ElementsFixture f("AltitudeWindowRollingDigits=1\nAltitudeWindowTriangleSize=0\n");
    f.settings.altitude.tape = false;
    f.snapshot.indicatedAltitudeInt = 12345;
    f.snapshot.indicatedAltitude = 12345.4;
    const auto records = f.record([&](PfdPaint& p) { f.elements.paintAltitudeGroup(p); });
    EXPECT_EQ(texts(records), std::vector<std::wstring>{L"12340"});
    EXPECT_EQ(ofKind(records, gfx::DrawKind::FillRectangle).size(), 1u);  // a plain box
}

TEST(RadioAltitude, StepsAndLimit) {
    // Values are cut down, not rounded: 1234 goes to the hundred below, and 998 to the ten below.
    EXPECT_EQ(radioAltitudeText(1234, 1500), L"1200");
    EXPECT_EQ(radioAltitudeText(998, 1500), L"990");
    EXPECT_EQ(radioAltitudeText(1001, 1500), L"1000");
    // The limit itself is still shown. One foot past it, the text is empty.
    EXPECT_EQ(radioAltitudeText(1500, 1500), L"1500");
    EXPECT_EQ(radioAltitudeText(1501, 1500), L"");

    ElementsFixture f;
    f.snapshot.heightAboveLastGroundInt = 998;
    auto records = f.record([&](PfdPaint& p) { f.elements.paintRadioAltitude(p); });
    // The box fill comes first, then the centred text.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, gfx::DrawKind::FillRectangle);
    EXPECT_EQ(records[1].text, L"990");
    EXPECT_EQ(records[1].alignment, gfx::StringAlignment::Center);
    // The box reaches a quarter of the text's width past each side.
    const float w = records[1].bounds.width;
    EXPECT_NEAR(records[0].points[0].x, records[1].bounds.x - w / 4, 1e-2);
    EXPECT_NEAR(records[0].points[1].x, records[1].bounds.right() + w / 4, 1e-2);
    f.snapshot.heightAboveLastGroundInt = 1501;
    // Past the limit, paintRadioAltitude draws nothing at all.
    EXPECT_TRUE(f.record([&](PfdPaint& p) { f.elements.paintRadioAltitude(p); }).empty());
}

}  // namespace
}  // namespace zentra
