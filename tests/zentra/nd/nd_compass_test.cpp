/*
 * Checks the ND compass by painting an ND through an NdFixture and reading back the records it
 * draws: the card's ticks and labels, the heading window, the autopilot heading index and heading
 * line, range rings and their digits, plan-mode letters, the clip zone, the altitude arc and the
 * shape options of each mark. Each test gives a text of configuration keys and sets snapshot or
 * shared-block values, paints, then picks records by kind, pen colour, font size or position. The
 * figures follow the default geometry the tests rely on: centre (500, 1000), card radius 300 and
 * label radius 350. Tests that build fixtures one after another call markNdFirstLoad between them,
 * and a few call the pure helpers headingWindowText, rangeRingText and altitudeArcDistance
 * directly.
 */
#include "zentra/nd/nd_compass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nd_fixture.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {
namespace {

using nd_test::drawn;
using nd_test::NdFixture;
using nd_test::ofKind;
using nd_test::select;
using nd_test::texts;

// Colours given as BGR values; drawn() turns each into the colour value the draw records hold.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Everything but the card and the heading window switched off.
constexpr const char* kCardOnly =
    "HeadingIndexSize=0\nTrackIndexShape=NONE\nHeadingArcFixIndexShape=NONE\n"
    "HeadingRoseFixIndexShape=NONE\nAPHeadingIndexShape=NONE\nArcAircraftSymbolShape=NONE\n"
    "RoseAircraftSymbolShape=NONE\nHeadingNavNeedlesVisible=NO\n";

// Straight-line distance from a drawn point to (x, y), used to pick records by where they sit on
// the card.
float distance(gfx::PointF p, float x, float y) { return std::hypot(p.x - x, p.y - y); }

// Lines that start on the circle of radius r about the default centre.
std::vector<gfx::DrawRecord> linesFrom(const std::vector<gfx::DrawRecord>& records, float r) {
    // Card ticks are picked by their first point lying within 0.01 of radius r about (500, 1000),
    // so lines starting elsewhere, such as a heading line from the centre, are left out.
    return select(ofKind(records, gfx::DrawKind::Line), [r](const gfx::DrawRecord& l) {
        return std::abs(distance(l.points[0], 500, 1000) - r) < 0.01f;
    });
}

// Keeps pen-drawn records of one colour but never text, so labels in that colour do not add to the
// shape counts.
std::vector<gfx::DrawRecord> penned(const std::vector<gfx::DrawRecord>& records, uint32_t bgr) {
    return select(records, [bgr](const gfx::DrawRecord& r) {
        return r.hasPen && r.penColor == drawn(bgr) && r.kind != gfx::DrawKind::Text;
    });
}

// Points are compared to within 0.02 pixel, enough for float rounding in the rotations.
void expectPoint(gfx::PointF p, float x, float y) {
    EXPECT_NEAR(p.x, x, 0.02f);
    EXPECT_NEAR(p.y, y, 0.02f);
}

TEST(NdCompass, NoSectionDrawsTheDefaultArcCompass) {
    // The course pointer, on by default, is no part of the compass.
    NdFixture f("HeadingNavNeedlesVisible=NO\n");
    const auto records = f.paint();
    // The card in ARC from heading - 180 to heading + 190: 74 ticks on R 300.
    EXPECT_EQ(linesFrom(records, 300).size(), 74u);
    const auto polygons = penned(ofKind(records, gfx::DrawKind::Polygon), 0xFFFFFF);
    ASSERT_FALSE(polygons.empty());
    // The heading window is drawn last: a 100 by 50 box at (450, 650) with
    // its triangle of 30 below.
    draw_test::expectPoints(
        polygons.back().points,
        {{450, 650}, {550, 650}, {550, 700}, {530, 700}, {500, 730}, {470, 700}, {450, 700}});
    const auto text = ofKind(records, gfx::DrawKind::Text);
    ASSERT_FALSE(text.empty());
    // The last text is the heading window's reading, centred in its 100 by 50 box at (500, 675)
    // for heading 0.
    EXPECT_EQ(text.back().text, L"000");
    expectPoint(text.back().points[0], 500, 675);
}

TEST(NdCompass, ArcTicksSpanTheVisibleRangeAroundTheHeading) {
    NdFixture f(kCardOnly);
    f.snapshot.heading = 355;
    const auto records = f.paint();
    // 170 up to 535 every 5 degrees; labels by (d + 360) mod 360.
    EXPECT_EQ(linesFrom(records, 300).size(), 74u);
    // Twelve labels every 30 degrees from S at 180 to 15 at 510, which wraps to 150; numbers are
    // tens of degrees and the cardinal points are letters, with the window's 355 drawn last.
    const std::vector<std::wstring> labels = {L"S", L"21", L"24", L"W",  L"30", L"33", L"N",
                                              L"3", L"6",  L"E",  L"12", L"15", L"355"};
    EXPECT_EQ(texts(records), labels);
}

// In ROSE with small digits there is a label every 10 degrees, 36 round the card plus the window;
// multiples of 30 get size 75 and the rest 37, so t[3] at 30 degrees reads 3 large while t[1]
// reads 1 small.
TEST(NdCompass, LabelsEveryThirtyAndSmallDigitsEveryTen) {
    NdFixture f(std::string(kCardOnly) + "HeadingInitialMode=ROSE\nHeadingSmallDigits=YES\n");
    const auto t = ofKind(f.paint(), gfx::DrawKind::Text);
    ASSERT_EQ(t.size(), 36u + 1u);
    const struct {
        size_t index;
        const wchar_t* text;
        float size;
    } cases[] = {{0, L"N", 75}, {1, L"1", 37},   {2, L"2", 37},  {3, L"3", 75},
                 {9, L"E", 75}, {10, L"10", 37}, {35, L"35", 37}};
    for (const auto& c : cases) {
        EXPECT_EQ(t[c.index].text, c.text) << c.index;
        EXPECT_FLOAT_EQ(t[c.index].fontSize, c.size) << c.index;
    }
    // The label circle is 350 from the centre: north at y 1000 - 350 = 650 and east, t[9], at x
    // 500 + 350 = 850.
    expectPoint(t[0].points[0], 500, 650);  // the label radius above the centre
    expectPoint(t[9].points[0], 850, 1000);
}

// Every tick starts on the ring at radius 300, so north starts at y 700; INTERIOR ends 40 toward
// the centre at 740 and EXTERIOR 40 away at 660. ROSE shows the whole card, 360 / 5 = 72 ticks.
TEST(NdCompass, TicksRunInsideOrOutsideTheRing) {
    const struct {
        const char* orientation;
        float end;  // y of the north tick's end
    } cases[] = {{"INTERIOR", 740}, {"EXTERIOR", 660}};
    for (const auto& c : cases) {
        NdFixture f(std::string(kCardOnly) +
                    "HeadingInitialMode=ROSE\nHeadingTickOrientation=" + c.orientation + "\n");
        const auto ticks = linesFrom(f.paint(), 300);
        ASSERT_EQ(ticks.size(), 72u);
        expectPoint(ticks[0].points[0], 500, 700);
        expectPoint(ticks[0].points[1], 500, c.end);
        markNdFirstLoad();
    }
}

TEST(NdCompass, HeadingWindowOutlineAndText) {
    const ConfigBox box{450, 650, 100, 50};
    // outline[4] is the triangle's tip 30 below the box bottom at 700, and outline[3] the base
    // corner 30 right of the centre at 530.
    const auto outline = headingWindowOutline(box, 30);
    EXPECT_FLOAT_EQ(outline[4].y, 730);
    EXPECT_FLOAT_EQ(outline[3].x, 530);
    // The reading is rounded, so 359.6 gives 360 and 0.4 gives 000; it keeps three characters, so
    // -3 reads -03 and 1234 reads 123, and NaN reads 000.
    const struct {
        double heading;
        const wchar_t* text;
    } cases[] = {{359.6, L"360"}, {0.4, L"000"},
                 {5, L"005"},     {-3, L"-03"},
                 {1234, L"123"},  {std::numeric_limits<double>::quiet_NaN(), L"000"}};
    for (const auto& c : cases) EXPECT_EQ(headingWindowText(c.heading), c.text) << c.heading;
    // Without a triangle (or with a negative one) the window is the plain box.
    for (const char* size : {"0", "-5"}) {
        // A triangle size of 0 or below makes the window a single Rectangle record whose far
        // corner is (550, 700).
        NdFixture f(std::string("HeadingArcWindowTriangleSize=") + size + "\n");
        const auto boxes = ofKind(f.paint(), gfx::DrawKind::Rectangle);
        ASSERT_EQ(boxes.size(), 1u) << size;
        expectPoint(boxes[0].points[2], 550, 700);
        markNdFirstLoad();
    }
}

TEST(NdCompass, ApIndexColourFollowsTheAutopilot) {
    // autopilot on, heading hold, the index's colour.
    const struct {
        int on, hold;
        uint32_t color;
    } cases[] = {{0, 0, kRed}, {1, 0, kRed}, {1, 1, kGreen}, {0, 1, kRed}};
    // Only autopilot on together with heading hold takes the engage colour; each other pair keeps
    // the arm colour. At apHeading 90 the index's tip sits 300 right of the centre, on the ring.
    for (const auto& c : cases) {
        NdFixture f("APArmColor=RED\nAPEngageColor=GREEN\nAPHeadingIndexShape=TRIANGLE\n");
        f.snapshot.autopilotOn = c.on;
        f.snapshot.apHeadingHold = c.hold;
        f.snapshot.apHeading = 90;
        const auto index = ofKind(penned(f.paint(), c.color), gfx::DrawKind::Polygon);
        ASSERT_EQ(index.size(), 1u) << c.on << c.hold;
        // Turned to 90 on the card: the tip on the ring right of the centre.
        expectPoint(index[0].points[0], 800, 1000);
        markNdFirstLoad();
    }
}

// With the arm colour transparent and heading hold on, neither the index nor a line from the
// centre to the ring is drawn, leaving the heading window as the one Polygon.
TEST(NdCompass, TransparentArmColourHidesIndexAndHeadingLine) {
    NdFixture f(
        "APArmColor=TRANSPARENT\nHeadingLineTime=-1\nHeadingIndexSize=0\n"
        "HeadingNavNeedlesVisible=NO\n");
    f.snapshot.apHeadingHold = 1;
    f.snapshot.apHeading = 45;
    const auto records = f.paint();
    const auto headingLines = select(ofKind(records, gfx::DrawKind::Line), [](const auto& l) {
        return distance(l.points[0], 500, 1000) < 0.01f &&
               std::abs(distance(l.points[1], 500, 1000) - 300) < 0.01f;
    });
    EXPECT_TRUE(headingLines.empty());
    EXPECT_TRUE(ofKind(records, gfx::DrawKind::Polygon).size() == 1u);  // the window alone
}

// The heading line is found as a line from the centre out to the ring.
TEST(NdCompass, HeadingLineShowsForItsTime) {
    const auto lineShown = [](NdFixture& f) {
        const auto lines = select(ofKind(f.paint(), gfx::DrawKind::Line), [](const auto& l) {
            return distance(l.points[0], 500, 1000) < 0.01f &&
                   std::abs(distance(l.points[1], 500, 1000) - 300) < 0.01f;
        });
        return !lines.empty();
    };
    {
        // With a time of 1 the line shows at 10 and at 11, one second after the selected heading
        // was first seen, and is gone at 11.5; moving apHeading to 40 brings it back.
        NdFixture f("HeadingLineStyle=FULL\nHeadingLineTime=1\n");
        f.snapshot.apHeading = 30;
        f.snapshot.simTime = 10;
        EXPECT_TRUE(lineShown(f));
        f.snapshot.simTime = 11;
        EXPECT_TRUE(lineShown(f));
        f.snapshot.simTime = 11.5;
        EXPECT_FALSE(lineShown(f));
        f.snapshot.apHeading = 40;
        EXPECT_TRUE(lineShown(f));
    }
    markNdFirstLoad();
    {
        // Negative: while heading hold is on, whatever the line style.
        NdFixture f("HeadingLineTime=-1\n");
        f.snapshot.apHeading = 30;
        f.snapshot.simTime = 50;
        f.snapshot.apHeadingHold = 1;
        EXPECT_TRUE(lineShown(f));
        // Turning hold off hides the line at once, with the same sim time.
        f.snapshot.apHeadingHold = 0;
        EXPECT_FALSE(lineShown(f));
    }
    markNdFirstLoad();
    {
        // A time of 0 shows no line even with heading hold on.
        NdFixture f("HeadingLineStyle=FULL\nHeadingLineTime=0\n");
        f.snapshot.apHeading = 30;
        f.snapshot.apHeadingHold = 1;
        EXPECT_FALSE(lineShown(f));
    }
}

// Whole values print without decimals and others with one rounded decimal: 10/3 gives 3.3 and 20/3
// gives 6.7.
TEST(NdCompass, RangeDigitsReadAsWholeOrOneDecimal) {
    const struct {
        float value;
        const wchar_t* text;
    } cases[] = {{20, L"20"}, {2.5f, L"2.5"}, {10.0f / 3, L"3.3"}, {20.0f / 3, L"6.7"}};
    for (const auto& c : cases) EXPECT_EQ(rangeRingText(c.value), c.text) << c.value;

    host::SharedData block{};
    NdFixture f(
        "HeadingInitialMode=ROSE\nHeadingRoseRings=3\nHeadingRoseRangeDigitDisplay=YES\n"
        "HeadingNavNeedlesVisible=NO\n",
        &block);
    // Range 10 over 3 rings puts the digits at 10/3 and 20/3, the only texts of size 37; the first
    // ring's radius is 300 / 3 = 100, so its left point is at x 400.
    block.ndRange = 10;
    const auto records = f.paint();
    const auto digits = select(ofKind(records, gfx::DrawKind::Text),
                               [](const auto& t) { return t.fontSize == 37; });
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_EQ(digits[0].text, L"3.3");
    EXPECT_EQ(digits[1].text, L"6.7");
    // The rings themselves, at R/3 and 2R/3.
    const auto rings = ofKind(records, gfx::DrawKind::Ellipse);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(rings[0].points[0].x, 400, 0.02);
}

TEST(NdCompass, RangeDigitsRotatingFixedAndMirrored) {
    // The same offset key read as a distance or as a point; A 90 mirrored.
    const struct {
        const char* rotating;
        gfx::PointF first, second;
    } cases[] = {
        // Rotating: (0, -r - 10) turned by -90, then +90.
        {"YES", {500 - 160, 1000}, {500 + 160, 1000}},
        // Fixed: (10, -r - 10) turned by +90, then -90.
        {"NO", {500 + 160, 1000 + 10}, {500 - 160, 1000 - 10}},
    };
    // The expected points fit a digit radius r of 150, half the card's 300, since each 160 equals
    // r + 10 from the offset key.
    for (const auto& c : cases) {
        NdFixture f(
            std::string("HeadingInitialMode=ROSE\nHeadingRoseRangeDigitDisplay=YES\n"
                        "HeadingRoseRangeDigitAngle=90\nHeadingRoseRangeDigitMirroring=YES\n"
                        "HeadingRoseRangeDigitOffset=10,10\nHeadingRoseRangeDigitRotating=") +
            c.rotating + "\n" + kCardOnly);
        const auto digits = select(ofKind(f.paint(), gfx::DrawKind::Text),
                                   [](const auto& t) { return t.text == L"20"; });
        ASSERT_EQ(digits.size(), 2u) << c.rotating;
        expectPoint(digits[0].points[0], c.first.x, c.first.y);
        expectPoint(digits[1].points[0], c.second.x, c.second.y);
        markNdFirstLoad();
    }
}

// With the block's ndMode set to 2 the letters sit 350 from the centre in N, W, S, E order;
// NORTH_ONLY keeps N alone and NONE draws none, and each letter drawn has exactly one filled mark.
TEST(NdCompass, PlanLettersSitAtTheirTrueSides) {
    const struct {
        const char* display;
        std::vector<std::wstring> letters;
    } cases[] = {
        {"ALL_DIRECTIONS", {L"N", L"W", L"S", L"E"}}, {"NORTH_ONLY", {L"N"}}, {"NONE", {}}};
    for (const auto& c : cases) {
        host::SharedData block{};
        NdFixture f(
            std::string("HeadingPlanWindow=NO\nHeadingPlanFixIndexDisplay=") + c.display + "\n",
            &block);
        block.ndMode = 2;
        f.snapshot.heading = 90;  // north-up whatever the heading
        const auto records = f.paint();
        const auto letters = ofKind(records, gfx::DrawKind::Text);
        EXPECT_EQ(texts(letters), c.letters) << c.display;
        const gfx::PointF at[] = {{500, 650}, {150, 1000}, {500, 1350}, {850, 1000}};
        for (size_t i = 0; i < letters.size(); ++i)
            expectPoint(letters[i].points[0], at[i].x, at[i].y);
        // Marks point inward: the north triangle's tip on the ring, its base inside.
        const auto marks = ofKind(records, gfx::DrawKind::FillPolygon);
        ASSERT_EQ(marks.size(), letters.size());
        if (!marks.empty()) {
            // The north mark's first point is its tip on the ring at y 700, and its next point
            // lies below, toward the centre.
            expectPoint(marks[0].points[0], 500, 700);
            EXPECT_GT(marks[0].points[1].y, 700);
        }
        markNdFirstLoad();
    }
}

TEST(NdCompass, ClipZoneFillsItsPolygonOverTheCompass) {
    // The zone key's six numbers read as three x-y pairs, (0, 0), (1000, 0) and (1000, 300),
    // filled once in the background colour over the compass and with no clip.
    NdFixture f("ArcClipZone=0-0-1000-0-1000-300\nBackgroundColor=BLUE\n");
    const auto records = f.paint();
    const auto fills = select(ofKind(records, gfx::DrawKind::FillPolygon),
                              [](const auto& r) { return r.brushColor == drawn(kBlue); });
    ASSERT_EQ(fills.size(), 1u);
    draw_test::expectPoints(fills[0].points, {{0, 0}, {1000, 0}, {1000, 300}});
    EXPECT_FALSE(fills[0].clip.has_value());
}

TEST(NdCompass, AltitudeArcAtTheDistanceToTheSelectedAltitude) {
    // 3.14 matches 1000 ft divided by tan 3 degrees, about 19081 ft, in nautical miles; a zero
    // angle or a negative height difference gives 0.
    EXPECT_NEAR(altitudeArcDistance(3 * M_PI / 180, 1000), 3.14, 0.01);
    EXPECT_EQ(altitudeArcDistance(0, 1000), 0);
    EXPECT_EQ(altitudeArcDistance(3 * M_PI / 180, -100), 0);
    NdFixture f("AltitudeArcColor=GREEN\n");
    f.snapshot.apAltitude = 5000;
    f.snapshot.indicatedAltitudeInt = 4000;
    f.snapshot.flightPathAngle = 3 * M_PI / 180;
    const auto arcs = ofKind(f.paint(), gfx::DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_FLOAT_EQ(arcs[0].startAngle, -60);
    EXPECT_FLOAT_EQ(arcs[0].sweepAngle, -60);
    // The arc's radius is that distance at 300 pixels per 40 of range, so its left point sits r
    // left of the centre; the arc spans -60 with a sweep of -60.
    const float r = float(altitudeArcDistance(3 * M_PI / 180, 1000)) * 300 / 40;
    EXPECT_NEAR(arcs[0].points[0].x, 500 - r, 0.02);
    ASSERT_TRUE(arcs[0].clip.has_value());  // inside the compass disc
}

// A ring count of INT_MAX and an arc range of two billion must still paint: rings are capped, and
// ticks stop at a full turn each way, 146 in all.
TEST(NdCompass, RingCountsAndRangesBeyondReasonStayDrawable) {
    NdFixture f(
        "HeadingInitialMode=ROSE\nHeadingRoseRings=2147483647\n"
        "HeadingRoseRangeDigitDisplay=YES\nHeadingNavNeedlesVisible=NO\n");
    const auto records = f.paint();
    EXPECT_EQ(ofKind(records, gfx::DrawKind::Ellipse).size(), 63u);  // 64 rings at most
    markNdFirstLoad();
    NdFixture arc(std::string(kCardOnly) + "HeadingArcVisibleRange=2000000000\n");
    EXPECT_EQ(linesFrom(arc.paint(), 300).size(), 146u);  // a full turn each way
}

TEST(NdCompass, MarksByShape) {
    // keys, colour of the element, how many of which records it draws.
    const struct {
        const char* keys;
        uint32_t color;
        gfx::DrawKind kind;
        size_t count;
    } cases[] = {
        {"HeadingIndexShape=LINE\n", kGreen, gfx::DrawKind::Line, 1},
        {"HeadingIndexShape=TRIANGLE\n", kGreen, gfx::DrawKind::Polygon, 1},
        {"HeadingIndexShape=LINE_TRIANGLE\n", kGreen, gfx::DrawKind::Line, 1},
        {"HeadingIndexShape=LINE_TRIANGLE\n", kGreen, gfx::DrawKind::Polygon, 1},
        {"HeadingIndexShape=SQUARE\n", kGreen, gfx::DrawKind::Polygon, 0},
        {"ArcAircraftSymbolShape=THIN\n", kRed, gfx::DrawKind::Line, 5},
        {"ArcAircraftSymbolShape=THICK\n", kRed, gfx::DrawKind::Line, 6},
        {"ArcAircraftSymbolShape=TRIANGLE\n", kRed, gfx::DrawKind::Polygon, 1},
        {"TrackIndexBackgroundColor=TRANSPARENT\n", kBlue, gfx::DrawKind::Polygon, 1},
        {"TrackIndexShape=NONE\nTrackIndexBackgroundColor=TRANSPARENT\n", kBlue,
         gfx::DrawKind::Polygon, 0},
    };
    // LINE_TRIANGLE draws both a line and a polygon in the index colour while SQUARE draws no
    // polygon in it; THIN and THICK aircraft symbols differ by one line; a transparent track
    // background still leaves the outline polygon, and shape NONE removes it.
    for (const auto& c : cases) {
        NdFixture f(
            std::string(c.keys) +
            "HeadingIndexColor=GREEN\nAircraftSymbolColor=RED\nTrackIndexForegroundColor=BLUE\n");
        EXPECT_EQ(ofKind(penned(f.paint(), c.color), c.kind).size(), c.count) << c.keys;
        markNdFirstLoad();
    }
    // A filled heading index: the index colour's brush, no outline.
    NdFixture filled("HeadingIndexTransparency=NO\nHeadingIndexColor=GREEN\n");
    // A filled index gives one FillPolygon in the index colour, its tip on the ring at (500, 700).
    const auto fills = select(ofKind(filled.paint(), gfx::DrawKind::FillPolygon),
                              [](const auto& r) { return r.brushColor == drawn(kGreen); });
    ASSERT_EQ(fills.size(), 1u);
    expectPoint(fills[0].points[0], 500, 700);
}

}  // namespace
}  // namespace zentra
