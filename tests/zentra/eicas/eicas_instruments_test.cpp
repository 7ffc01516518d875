// The instruments as drawn: dial arcs, ticks, labels, needles and sectors,
// bars and stacks, value texts, engine-off drawing and the per-engine layout.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/zentra/eicas/eicas_fixture.h"
#include "zentra/eicas/column.h"
#include "zentra/eicas/dial.h"

namespace zentra::eicas_test {
namespace {

using gfx::DrawKind;

// N1 as a half dial from the left through the top to the right, centre
// (200, 200), radius 200.
const char* const kN1Dial =
    "N1DisplayType=QUADRANT\nN1Box=0,0,400,400\nN1Min=0\nN1Max=110\n"
    "N1StartAngle=180\nN1EndAngle=360\nQuadrantDangerColor=RED\nNeedleNormalColor=GREEN\n"
    "NeedleDangerColor=YELLOW\n";

// Point at the given radius around the dial centre (200, 200). Angles are in degrees, clockwise
// from +x on screen, so 270 is straight up.
gfx::PointF onCircle(float radius, double degrees) {
    const double rad = degrees * std::numbers::pi / 180.0;
    return {float(200 + radius * std::cos(rad)), float(200 + radius * std::sin(rad))};
}

// The line that starts at the point, if one was drawn.
const gfx::DrawRecord* lineFrom(const std::vector<gfx::DrawRecord>& records, gfx::PointF at) {
    // Returns the first line whose start point lies within 0.01 of at. The pointer aims into
    // records, so records must outlive it.
    for (const auto& r : records) {
        if (r.kind == DrawKind::Line && std::fabs(r.points[0].x - at.x) < 0.01f &&
            std::fabs(r.points[0].y - at.y) < 0.01f) {
            return &r;
        }
    }
    return nullptr;
}

TEST(EicasDial, HighDangerZoneSplitsTheArcAndColoursTheTicksStrictlyBeyondTheThreshold) {
    // The range 0 to 110 spans 180 degrees, so one unit is 180/110 degrees. The normal arc sweeps
    // 100·180/110 ≈ 163.636 degrees, and the red arc covers the remaining 16.364 degrees. Both
    // arcs use the whole 400 by 400 box as their bounding square.
    EicasFixture f(std::string(kN1Dial) +
                   "N1DangerZone=YES\nN1DangerThreshold=100\nN1TickSize=20\nN1TickInterval=5\n");
    f.engine(0, 50);
    const auto records = f.paint();
    const auto arcs = ofKind(records, DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_FLOAT_EQ(arcs[0].startAngle, 180.0f);
    EXPECT_NEAR(arcs[0].sweepAngle, 163.636f, 0.001f);
    EXPECT_EQ(arcs[0].penColor, drawn(kWhite));
    EXPECT_NEAR(arcs[1].startAngle, 343.636f, 0.001f);
    EXPECT_NEAR(arcs[1].sweepAngle, 16.364f, 0.001f);
    EXPECT_EQ(arcs[1].penColor, drawn(kRed));
    EXPECT_EQ(arcs[1].points[0].x, 0.0f);  // the square of half side r
    EXPECT_EQ(arcs[1].points[2].x, 400.0f);

    // Ticks run inward from radius 200 by the tick size 20, ending at radius 180.
    const double perUnit = 180.0 / 110.0;
    const struct {
        double t;
        uint32_t color;
    } ticks[] = {{0, kWhite}, {95, kWhite}, {100, kWhite}, {105, kRed}, {110, kRed}};
    for (const auto& t : ticks) {
        const auto* tick = lineFrom(records, onCircle(200, 180 + t.t * perUnit));
        ASSERT_NE(tick, nullptr) << t.t;
        EXPECT_EQ(tick->penColor, drawn(t.color)) << t.t;
        const gfx::PointF inner = onCircle(180, 180 + t.t * perUnit);
        EXPECT_NEAR(tick->points[1].x, inner.x, 0.01f);
        EXPECT_NEAR(tick->points[1].y, inner.y, 0.01f);
    }
}

TEST(EicasDial, LowDangerZoneAndAThickerDangerPen) {
    // With a threshold of 20 on the LOW side, the normal arc starts at 180 + 20·180/110 ≈ 212.7
    // degrees and runs to 360, while the red arc runs from 180 up to it.
    EicasFixture f(std::string(kN1Dial) +
                   "N1DangerZone=YES\nN1DangerThreshold=20\nN1TickSize=20\nN1TickInterval=10\n"
                   "QuadrantDangerThickness=4\n");
    f.engine(0, 50);
    const auto records = f.paint();
    const auto arcs = ofKind(records, DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    // Normal from the threshold to the end, danger from the start to it.
    EXPECT_NEAR(arcs[0].startAngle, 180 + 20 * 180.0 / 110, 0.001);
    EXPECT_NEAR(arcs[0].startAngle + arcs[0].sweepAngle, 360.0f, 0.001f);
    EXPECT_FLOAT_EQ(arcs[1].startAngle, 180.0f);
    EXPECT_EQ(arcs[1].penColor, drawn(kRed));
    // The danger pen is the thicker one: every tick is normal; the tick at
    // min is left out on the LOW side without an extremum tick.
    const auto ticks = select(records, [](const gfx::DrawRecord& r) {
        return r.kind == DrawKind::Line && r.penColor == drawn(kWhite);
    });
    // Ticks at 10, 20 and so on up to 110 make 11; the green needle is not counted.
    EXPECT_EQ(ticks.size(), 11u);  // 10 .. 110
    EXPECT_EQ(lineFrom(records, onCircle(200, 180)), nullptr);
}

TEST(EicasDial, TickLabelsEveryLabelIntervalWithOrWithoutTheZeroLabel) {
    // Labels fall every 20 and are divided by 10 with one decimal, so 0 to 100 reads "0.0" to
    // "10.0"; 110 is not on the label grid. The last five texts come from outside the dial.
    const std::string keys = std::string(kN1Dial) +
                             "N1TickSize=10\nN1TickInterval=10\nN1TickLabelInterval=20\n"
                             "N1TickLabelDecimals=1\nN1TickValueDivider=10\n";
    EicasFixture withZero(keys);
    EXPECT_EQ(texts(ofKind(withZero.paint(), DrawKind::Text)),
              (std::vector<std::wstring>{L"0.0", L"2.0", L"4.0", L"6.0", L"8.0", L"10.0", L"0",
                                         L"0", L"0", L"---", L"RETR"}));
    EicasFixture noZero(keys + "N1DisplayZero=NO\n");
    const auto labels = ofKind(noZero.paint(), DrawKind::Text);
    EXPECT_EQ(labels.front().text, L"2.0");
    // Labels sit at 0.6 r, turned with their tick, centred.
    const gfx::PointF at = onCircle(120, 180 + 20 * 180.0 / 110);
    EXPECT_NEAR(labels.front().points[0].x, at.x, 0.01f);
    EXPECT_NEAR(labels.front().points[0].y, at.y, 0.01f);
    EXPECT_EQ(labels.front().alignment, gfx::StringAlignment::Center);
}

TEST(EicasDial, ValuesOutsideTheRangeStopTheNeedleAndSectorAtItsEnds) {
    const struct {
        double n1;
        double needleAngle;
        float sweep;
    } cases[] = {{-5, 180, 0.0f}, {0, 180, 0.0f}, {55, 270, 90.0f}, {150, 360, 180.0f}};
    for (const auto& c : cases) {
        EicasFixture f(std::string(kN1Dial) +
                       "PieNormalColor=BLUE\nN1NeedleStartRadiusRatio=0.5\n");
        f.snapshot.engines[0].n1 = c.n1;
        const auto records = f.paint();
        const auto pies = ofKind(records, DrawKind::FillPie);
        ASSERT_EQ(pies.size(), 1u) << c.n1;
        EXPECT_FLOAT_EQ(pies[0].startAngle, 180.0f);
        EXPECT_NEAR(pies[0].sweepAngle, c.sweep, 1e-4f) << c.n1;
        EXPECT_EQ(pies[0].brushColor, drawn(kBlue));
        const auto* needle = lineFrom(records, onCircle(100, c.needleAngle));
        ASSERT_NE(needle, nullptr) << c.n1;
        const gfx::PointF tip = onCircle(200, c.needleAngle);
        EXPECT_NEAR(needle->points[1].x, tip.x, 0.01f);
        EXPECT_NEAR(needle->points[1].y, tip.y, 0.01f);
        EXPECT_EQ(needle->penColor, drawn(kGreen));
    }
}

TEST(EicasDial, DangerValuesTakeTheDangerPieNeedleAndText) {
    // A value at the threshold already counts as danger here, unlike the ticks: the pie is in the
    // danger colour, the needle is yellow and the value text is red.
    EicasFixture f(std::string(kN1Dial) +
                   "N1DangerThreshold=100\nPieDangerColor=BLUE\nN1ValueDisplayed=YES\n"
                   "TextDangerColor=RED\n");
    f.engine(0, 100);
    const auto records = f.paint();
    EXPECT_EQ(inColor(records, DrawKind::FillPie, kBlue).size(), 1u);
    EXPECT_EQ(inColor(records, DrawKind::Line, kYellow).size(), 1u);
    const auto value = inColor(records, DrawKind::Text, kRed);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].text, L"100");
    // The normal pie is left transparent: at 99 no pie at all.
    f.engine(0, 99);
    EXPECT_TRUE(ofKind(f.paint(), DrawKind::FillPie).empty());
}

TEST(EicasDial, RingFillsItsBandAndDrawsNoArcsOrNeedle) {
    // The ring spans 90 to 450 degrees, a full turn, so 25 fills a quarter (90 degrees). The green
    // pie is bounded at 0.9 r, giving x 200 − 180 = 20. A background disc at 0.5 r (x 100) then
    // hollows it into a band, so no arcs or lines are drawn.
    EicasFixture f(
        "N2DisplayType=RING\nN2Box=0,0,400,400\nN2StartAngle=90\nN2EndAngle=450\n"
        "N2NeedleStartRadiusRatio=0.5\nN2NeedleEndRadiusRatio=0.9\n"
        "NeedleNormalColor=GREEN\nBackgroundColor=BLUE\n");
    f.snapshot.engines[0].n2 = 25;
    const auto records = f.paint();
    const auto pie = ofKind(records, DrawKind::FillPie);
    ASSERT_EQ(pie.size(), 1u);
    EXPECT_FLOAT_EQ(pie[0].sweepAngle, 90.0f);
    EXPECT_FLOAT_EQ(pie[0].points[0].x, 20.0f);  // radius 0.9 r
    EXPECT_EQ(pie[0].brushColor, drawn(kGreen));
    const auto disc = ofKind(records, DrawKind::FillEllipse);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_FLOAT_EQ(disc[0].points[0].x, 100.0f);  // radius 0.5 r
    EXPECT_EQ(disc[0].brushColor, drawn(kBlue));
    EXPECT_TRUE(ofKind(records, DrawKind::Arc).empty());
    EXPECT_TRUE(ofKind(records, DrawKind::Line).empty());
}

TEST(EicasDial, ExtremumTickOnTheHighSideAndTickCountBounded) {
    EicasFixture f(std::string(kN1Dial) +
                   "N1DangerZone=YES\nN1DangerThreshold=100\nN1ExtremumTick=YES\nN1TickSize=20\n"
                   "N1TickInterval=30\n");
    f.engine(0, 50);
    auto records = f.paint();
    // 0, 30, 60, 90, then the end of the range in the last tick's pen.
    const auto* end = lineFrom(records, onCircle(200, 360));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->penColor, drawn(kWhite));
    // Four ticks, the end tick and the needle make six lines.
    EXPECT_EQ(ofKind(records, DrawKind::Line).size(), 6u);  // with the needle

    // An interval far too fine for the range stops at the bound.
    EicasFixture fine(std::string(kN1Dial) + "N1TickSize=20\nN1TickInterval=0.0000001\n");
    fine.engine(0, 50);
    // The tick loop stops at kMaxDialTicks; the extra line is the needle.
    EXPECT_EQ(ofKind(fine.paint(), DrawKind::Line).size(), size_t(kMaxDialTicks) + 1);
}

TEST(EicasColumns, BarAndStackFillFromTheBottomOfTheBox) {
    const struct {
        double value;
        float barHeight;
        int blocks;
    } cases[] = {{-10, 0, 0}, {24, 24, 0}, {25, 25, 1}, {60, 60, 2}, {100, 100, 4}, {500, 100, 4}};
    for (const auto& c : cases) {
        EicasFixture f(
            "OilPressDisplayType=BAR\nOilPressBox=0,0,100,100\nOilPressBarThickness=30\n"
            "BarStackNormalColor=GREEN\nFrameNormalColor=BLUE\n"
            "OilTempDisplayType=STACK\nOilTempBox=200,0,300,100\nOilTempStackThickness=30\n"
            "OilTempStackBlockSize=20\nOilTempStackBlockInterval=5\n");
        f.snapshot.engines[0].oilPress = c.value;
        f.snapshot.engines[0].oilTemp = c.value;
        const auto records = f.paint();
        const auto fills = inColor(records, DrawKind::FillRectangle, kGreen);
        // The oil pressure bar is fills[0]; the stack blocks follow it.
        ASSERT_EQ(fills.size(), size_t(1 + c.blocks)) << c.value;
        // Thickness 30 is centred in the 100-wide box: (100 − 30) / 2 = 35. The stack uses the
        // same rule in its box: 200 + 35 = 235.
        EXPECT_FLOAT_EQ(fills[0].points[0].x, 35.0f);
        EXPECT_FLOAT_EQ(fills[0].points[0].y, 100 - c.barHeight) << c.value;
        EXPECT_FLOAT_EQ(fills[0].points[2].y, 100.0f);
        for (int i = 0; i < c.blocks; ++i) {
            const auto& block = fills[size_t(1 + i)];
            // Block i fills from 100 − 25i up to 80 − 25i, so the stack builds upward from the
            // bottom.
            EXPECT_FLOAT_EQ(block.points[2].y, 100.0f - 25.0f * float(i)) << c.value;
            EXPECT_FLOAT_EQ(block.points[0].y, 80.0f - 25.0f * float(i)) << c.value;
            EXPECT_FLOAT_EQ(block.points[0].x, 235.0f);
        }
        const auto frames = inColor(records, DrawKind::Rectangle, kBlue);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_FLOAT_EQ(frames[0].points[0].y, 0.0f);
        EXPECT_FLOAT_EQ(frames[0].points[2].y, 100.0f);
    }
}

TEST(EicasColumns, BlocksWithoutSizeDrawNothingAndManyAreBounded) {
    // Without a block size the count is 0. A block size of 1 against a scale of 1000 is capped at
    // kMaxStackBlocks, and NaN gives 0.
    EicasInstrument r;
    r.min = 0;
    r.max = 100;
    r.scale = 1000;
    EXPECT_EQ(stackBlockCount(r, 100), 0);
    r.blockSize = 1;
    EXPECT_EQ(stackBlockCount(r, 100), kMaxStackBlocks);
    EXPECT_EQ(stackBlockCount(r, std::nan("")), 0);
}

TEST(EicasValueText, PrecisionCutsTowardZeroAndDecimalsFollow) {
    const struct {
        double ff;
        const char* keys;
        const wchar_t* text;
    } cases[] = {{87, "FFPrecision=5\n", L"85"},
                 {-87, "FFPrecision=5\n", L"-85"},
                 {87, "FFPrecision=5\nFFDecimals=1\n", L"85.0"},
                 {87.46, "FFDecimals=2\n", L"87.46"},
                 {87.46, "FFPrecision=0.5\nFFDecimals=2\n", L"87.46"},
                 {1234, "FFLabelValueDivider=100\nFFDecimals=1\n", L"12.3"}};
    for (const auto& c : cases) {
        EicasFixture f(std::string("FFDisplayType=TEXT\nFFBox=0,0,400,100\nFFMax=2000\n") + c.keys);
        f.snapshot.engines[0].ff = c.ff;
        EXPECT_EQ(texts(f.paint())[0], c.text) << c.keys;
    }
}

TEST(EicasValueText, EngineTextValuesSitAgainstTheEdgesOfTheBox) {
    // Two engines share the 100 to 900 box: the first frame starts at its left edge, the second
    // ends at its right edge, and both values sit at the box's vertical middle, y 50.
    EicasFixture f(
        "FFDisplayType=TEXT\nFFBox=100,0,900,100\nFFFrame=YES\n"
        "QuadrantNormalColor=BLUE\n");
    f.snapshot.engineCount = 2;
    const auto records = f.paint();
    const auto frames = inColor(records, DrawKind::Rectangle, kBlue);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[0].points[0].x, 100.0f, 0.01f);
    EXPECT_NEAR(frames[1].points[1].x, 900.0f, 0.01f);
    EXPECT_GT(frames[0].points[1].x, frames[0].points[0].x);
    const auto values = ofKind(records, DrawKind::Text);
    EXPECT_FLOAT_EQ(values[0].points[0].y, 50.0f);
    EXPECT_FLOAT_EQ(values[1].points[0].y, 50.0f);
}

TEST(EicasEngineOff, OffEngineDrawsArcsAndFrameInOffColoursAndTheOffCharacter) {
    const std::string keys =
        std::string(kN1Dial) +
        "N1Decimals=1\nN1ValueDisplayed=YES\nN1TickSize=10\nN1TickInterval=10\n"
        "PieNormalColor=BLUE\nQuadrantOffColor=GREY\nFrameOffColor=YELLOW\n"
        "OilPressDisplayType=BAR\nOilPressBox=500,0,600,100\n"
        "EngineOffChar=-\n";
    EicasFixture managed(keys + "EngineOffManaged=YES\n");
    // N1 0.5 counts as not running. When managed, only one grey arc, the yellow frame and a grey
    // value made of the off character are drawn, with no pie, ticks or needle.
    managed.engine(0, 0.5);
    auto records = managed.paint();
    const auto arcs = ofKind(records, DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].penColor, drawn(kGrey));
    EXPECT_TRUE(ofKind(records, DrawKind::FillPie).empty());
    EXPECT_TRUE(ofKind(records, DrawKind::Line).empty());
    EXPECT_EQ(inColor(records, DrawKind::Rectangle, kYellow).size(), 1u);
    const auto value = inColor(records, DrawKind::Text, kGrey);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].text, L"-----");

    // Not managed: drawn as usual, yet the value shows the character.
    EicasFixture plain(keys);
    plain.engine(0, 0.5);
    records = plain.paint();
    EXPECT_EQ(ofKind(records, DrawKind::FillPie).size(), 1u);
    // Unmanaged, the dial draws as usual: ticks at 0 to 110 in steps of 10 are 12, plus the
    // needle. The value text still shows the off character, in green.
    EXPECT_EQ(ofKind(records, DrawKind::Line).size(), 13u);  // 12 ticks and the needle
    EXPECT_EQ(texts(records)[0], L"-----");
    EXPECT_EQ(inColor(records, DrawKind::Text, kGreen)[0].text, L"-----");
}

TEST(EicasLayout, NoEngineDrawsLabelsAndLegendsOnly) {
    // With no engines, only the label at its offset (10, 20) in the label colour, the legend at
    // (30, 40), the five information texts and the clear are drawn.
    EicasFixture f(std::string(kN1Dial) +
                   "N1ValueDisplayed=YES\nN1TickSize=10\nN1TickInterval=10\nN1Label=N1\n"
                   "N1LabelOffset=10,20\nN1Legend=RPM\nN1LegendOffset=30,40\nLabelColor=BLUE\n");
    f.snapshot.engineCount = 0;
    const auto records = f.paint();
    const auto drawnTexts = ofKind(records, DrawKind::Text);
    ASSERT_EQ(drawnTexts.size(), 7u);  // with the five information texts
    EXPECT_EQ(drawnTexts[0].text, L"N1");
    EXPECT_EQ(drawnTexts[0].brushColor, drawn(kBlue));
    EXPECT_FLOAT_EQ(drawnTexts[0].points[0].x, 10.0f);
    EXPECT_EQ(drawnTexts[1].text, L"RPM");
    EXPECT_FLOAT_EQ(drawnTexts[1].points[0].y, 40.0f);
    EXPECT_EQ(records.size(), 8u);  // and the clear
}

TEST(EicasLayout, ANewEngineCountLaysTheCellsOutAgain) {
    // With one engine, the whole 400-wide box is one cell, and the needle starts at its centre x,
    // 200.
    EicasFixture f(kN1Dial);
    f.engine(0, 50);
    f.engine(1, 50);
    auto needles = ofKind(f.paint(), DrawKind::Line);
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_FLOAT_EQ(needles[0].points[0].x, 200.0f);
    // The sampler reports the second engine a frame later.
    f.snapshot.engineCount = 2;
    // After the count changes to 2, the cells are laid out again: each half of the box is centred
    // at 100 and 300.
    needles = ofKind(f.paint(), DrawKind::Line);
    ASSERT_EQ(needles.size(), 2u);
    EXPECT_FLOAT_EQ(needles[0].points[0].x, 100.0f);
    EXPECT_FLOAT_EQ(needles[1].points[0].x, 300.0f);
    // The radius stays half the box height, wider than the cell.
    EXPECT_NEAR(std::hypot(needles[1].points[1].x - 300.0f, needles[1].points[1].y - 200.0f),
                200.0f, 0.01f);
}

TEST(EicasLayout, SystemInstrumentsUseTheirBoxMiddleAndTheSmallerHalfSide) {
    // A system instrument is centred on its box, at (300, 200), with radius min(200, 100) = 100.
    // The maximum of 40 reaches the end angle of 90 degrees, so the tip lands straight down at y
    // 300, and the value text is moved right by its offset of 10, to x 310.
    EicasFixture f(
        "FlapAngleDisplayType=QUADRANT\nFlapAngleBox=100,100,500,300\n"
        "FlapAngleStartAngle=0\nFlapAngleEndAngle=90\nFlapAngleMax=40\n"
        "FlapAngleValueDisplayed=YES\nFlapAngleValueOffset=10,-20\n");
    f.snapshot.flapAngle = 40;
    f.snapshot.engineCount = 0;  // system instruments do not care
    const auto records = f.paint();
    const auto needle = ofKind(records, DrawKind::Line);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_FLOAT_EQ(needle[0].points[0].x, 300.0f);
    EXPECT_NEAR(needle[0].points[1].y, 300.0f, 0.001f);  // 90 degrees, radius 100
    EXPECT_EQ(ofKind(records, DrawKind::Text)[0].text, L"40");
    EXPECT_FLOAT_EQ(ofKind(records, DrawKind::Text)[0].points[0].x, 310.0f);
}

}  // namespace
}  // namespace zentra::eicas_test
