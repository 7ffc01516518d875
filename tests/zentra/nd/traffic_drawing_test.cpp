// The traffic on the compass, through the recording backend: the compass
// frame is at (500, 500) with 10 units to the nautical mile, the own
// aircraft at 0 N 0 E, 10000 ft, heading north.
#include "zentra/nd/traffic_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_traffic.h"
#include "tests/support/draw_records.h"
#include "tests/support/recording_graphics.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

using gfx::DrawKind;
using gfx::DrawRecord;
using nd_test::FakeAircraft;
using nd_test::FakeTraffic;

// Units per nautical mile, the scale of the default TrafficFrame in draw(), so an aircraft 5 nm
// north lies 50 units above the frame origin.
constexpr float kScale = 10.0f;
// Colours as recorded, with a full alpha byte; kDanger has its three colour bytes in the reverse
// order of the 0xFFBF00 given in SetUp, whereas the other two values read the same either way.
constexpr gfx::Argb kNormal = 0xFF323232, kNear = 0xFFFFFFFF, kDanger = 0xFF00BFFF;

// An aircraft north of the own one at the distance, with its indicated
// altitude, vertical speed and height above the ground.
FakeAircraft north(uint32_t id, double nm, double altitude, double vs = 0, double agl = 5000) {
    FakeAircraft a;
    a.id = id;
    a.distanceNm = nm;
    a.latitude = nm / 60.0;  // a minute of latitude is a nautical mile
    // Both altitudes are set alike, so either reading gives the same altitude difference.
    a.indicatedAltitude = altitude;
    a.planeAltitude = altitude;
    a.verticalSpeed = vs;
    // The default height of 5000 ft passes the minimum-height filter unless a test lowers it.
    a.heightAboveGround = agl;
    return a;
}

// Each test starts from a reset live snapshot with the own aircraft at 0 N 0 E and 10000 ft, three
// TCAS pen-and-fill styles, two TCAS fonts and traffic display on; the fake traffic holds only
// entry 0.
class TrafficDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SimSnapshot& s = liveSnapshot();
        s = SimSnapshot{};
        s.indicatedAltitude = 10000.0;
        s.indicatedAltitudeInt = 10000;
        s.aircraftPosition = {0.0, 0.0, 10000.0};
        styles.reset(kNdStyleSlots);
        styles.setStyle(kNdTcasNormal, StyleKind::PenAndFill, 0x323232, 1.0f);
        styles.setStyle(kNdTcasNear, StyleKind::PenAndFill, 0xFFFFFF, 1.0f);
        styles.setStyle(kNdTcasDanger, StyleKind::PenAndFill, 0xFFBF00, 1.0f);
        styles.refreshStyles(1.0f);
        fonts.reset(kNdFontSlots);
        fonts.setFont(kNdFontTcas, 20, 0, L"DejaVu Sans");
        fonts.setFont(kNdFontTcasSymbol, 20, 0, L"Wingdings");
        fonts.rebuildFonts();
        settings.display = true;
        fake.aircraft = {FakeAircraft{1, 0.0}};
    }

    // Refreshes the tracker at the range and draws one frame.
    std::vector<DrawRecord> draw(float trafficRange = 40.0f,
                                 TrafficFrame frame = {false, 40.0f, kScale}) {
        // A new tracker for every draw has no earlier range, so setRange always runs one search
        // and the records reflect the current fake aircraft.
        TrafficTracker tracker;
        tracker.setRange(trafficRange);
        test_support::RecordingGraphics rec(1000, 1000);
        Canvas canvas(rec.graphics.get());
        // Moving the origin to (500, 500) places the compass frame there, so every expected point
        // is offset by 500 in both axes.
        canvas.translateTransform(500, 500);
        const TrafficPens pens{styles, fonts, format, quality};
        drawTraffic(canvas, pens, settings, tracker, frame);
        return rec.take();
    }

    FakeTraffic fake;
    StyleTable styles;
    FontTable fonts;
    gfx::StringFormat format;
    RenderingQuality quality;
    NdTrafficSettings settings;
};

// All records that are not text, which here means one record per traffic symbol.
std::vector<DrawRecord> symbols(const std::vector<DrawRecord>& r) {
    return test_support::select(r, [](const DrawRecord& d) { return d.kind != DrawKind::Text; });
}

// Entry 0 counts as the own aircraft by its place in the list, whatever its id, distance or
// altitude.
TEST_F(TrafficDrawingTest, OwnAircraftAloneDrawsNothing) {
    EXPECT_TRUE(draw().empty());
    // Entry 0 is never drawn, whoever it is.
    fake.aircraft = {north(5, 2.0, 10500)};
    EXPECT_TRUE(draw().empty());
}

// Distances below 4 nm are danger, from 4 up to below 9 are near, and 9 or more are normal; the
// altitude text is filled in the same colour as the symbol's pen.
TEST_F(TrafficDrawingTest, DistanceChoosesTheClass) {
    struct Case {
        double nm;
        gfx::Argb colour;
    } cases[] = {{3.9, kDanger}, {4.0, kNear}, {8.99, kNear}, {9.0, kNormal}, {30.0, kNormal}};
    for (const Case& c : cases) {
        fake.aircraft = {FakeAircraft{1, 0.0}, north(2, c.nm, 10500)};
        const auto s = symbols(draw());
        ASSERT_EQ(s.size(), 1u) << c.nm;
        EXPECT_EQ(s[0].penColor, c.colour) << c.nm;
        const auto text = test_support::ofKind(draw(), DrawKind::Text);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text[0].brushColor, c.colour) << c.nm;
    }
}

// Both limits are strict: 10000 - 2700 = 7300 is hidden and 7301 shown, 12700 hidden and 12699
// shown. Both limits zero turns the window off, but one nonzero limit is enough to apply it.
// Height above ground must be strictly above the minimum, so 0 ft is hidden even with no minimum.
TEST_F(TrafficDrawingTest, AltitudeWindowAndMinimumHeightFilter) {
    struct Case {
        int32_t lower, upper, minimumHeight;
        double altitude, agl;
        bool shown;
    } cases[] = {
        {-2700, 2700, 0, 7300, 5000, false}, {-2700, 2700, 0, 7301, 5000, true},
        {-2700, 2700, 0, 12699, 5000, true}, {-2700, 2700, 0, 12700, 5000, false},
        {0, 0, 0, 7300, 5000, true},         {0, 0, 0, 40000, 5000, true},
        {0, 500, 0, 10250, 5000, true},      {0, 500, 0, 10500, 5000, false},  // one limit set
        {0, 0, 0, 10000, 0, false},          {0, 0, 0, 10000, 1, true},
        {0, 0, 500, 10000, 500, false},      {0, 0, 500, 10000, 501, true},
    };
    for (const Case& c : cases) {
        settings.lowerLimit = c.lower;
        settings.upperLimit = c.upper;
        settings.minimumHeight = c.minimumHeight;
        fake.aircraft = {FakeAircraft{1, 0.0}, north(2, 5.0, c.altitude, 0, c.agl)};
        EXPECT_EQ(symbols(draw()).size(), c.shown ? 1u : 0u)
            << c.lower << "/" << c.upper << " min " << c.minimumHeight << " at " << c.altitude
            << " agl " << c.agl;
    }
}

// The text is the altitude difference in hundreds of feet with the remainder dropped: 11550 -
// 10000 = 1550 gives 15, 10050 gives 0. An arrow appears only when vertical speed is more than 100
// ft/min up or down.
TEST_F(TrafficDrawingTest, AltitudeTextAndTrendArrowBesideTheSymbol) {
    const float s = settings.symbolSize;
    struct Case {
        double altitude, vs;
        bool altitudeText;
        std::wstring text;   // empty: none
        std::wstring arrow;  // empty: none
    } cases[] = {
        {11550, 0, true, L"15", L""},
        {8450, 0, true, L"-15", L""},
        {10050, 0, true, L"0", L""},
        {11550.9, 100, true, L"15", L""},  // exactly 100 ft/min: level
        {11550, 101, true, L"15", L"\u00e1"},
        {11550, -100, true, L"15", L""},
        {11550, -101, true, L"15", L"\u00e2"},
        {11550, 500, false, L"", L"\u00e1"},
    };
    for (const Case& c : cases) {
        settings.altitudeDifference = c.altitudeText;
        fake.aircraft = {FakeAircraft{1, 0.0}, north(2, 5.0, c.altitude, c.vs)};
        const auto texts = test_support::ofKind(draw(), DrawKind::Text);
        ASSERT_EQ(texts.size(), size_t(!c.text.empty()) + size_t(!c.arrow.empty())) << c.altitude;
        // The symbol centre: 5 nm north at 10 units per nm is 50 units above the origin at (500,
        // 500).
        const gfx::PointF at{500.0f, 500.0f - 5.0f * kScale};
        size_t i = 0;
        if (!c.text.empty()) {
            EXPECT_EQ(texts[i].text, c.text);
            EXPECT_NEAR(texts[i].points[0].x, at.x + s, 1e-3);
            EXPECT_NEAR(texts[i].points[0].y, at.y, 1e-3);
            EXPECT_EQ(texts[i].alignment, gfx::StringAlignment::Near);
            ++i;
        }
        if (!c.arrow.empty()) {
            EXPECT_EQ(texts[i].text, c.arrow);
            EXPECT_EQ(texts[i].fontFamily, "Wingdings");
            // Ends at the symbol's left edge, or a size further left alone.
            EXPECT_NEAR(texts[i].points[0].x, c.altitudeText ? at.x - s : at.x - 2 * s, 1e-3);
            EXPECT_EQ(texts[i].alignment, gfx::StringAlignment::Far);
        }
    }
}

// With a true heading of 90, north points left, so the aircraft 5 nm north sits 50 units left of
// the centre. Square and circle are both recorded as their four bounding corners, the diamond as
// its top, right, bottom and left vertices. Star draws no symbol, while the text 5 comes from
// 10500 - 10000 = 500 ft.
TEST_F(TrafficDrawingTest, ShapesAtThePlaceTurnedWithTheHeading) {
    liveSnapshot().trueHeading = 90.0;  // north is to the left
    const float s = settings.symbolSize;
    fake.aircraft = {FakeAircraft{1, 0.0}, north(2, 5.0, 10500)};
    const gfx::PointF at{500.0f - 5.0f * kScale, 500.0f};
    struct Case {
        SymbolShape shape;
        DrawKind kind;
        std::vector<gfx::PointF> points;
    } cases[] = {
        {SymbolShape::Square,
         DrawKind::Rectangle,
         {{at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x + s, at.y + s}, {at.x - s, at.y + s}}},
        {SymbolShape::Circle,
         DrawKind::Ellipse,
         {{at.x - s, at.y - s}, {at.x + s, at.y - s}, {at.x + s, at.y + s}, {at.x - s, at.y + s}}},
        {SymbolShape::Diamond,
         DrawKind::Polygon,
         {{at.x, at.y - s}, {at.x + s, at.y}, {at.x, at.y + s}, {at.x - s, at.y}}},
    };
    for (const Case& c : cases) {
        settings.shape = c.shape;
        const auto s1 = symbols(draw());
        ASSERT_EQ(s1.size(), 1u);
        EXPECT_EQ(s1[0].kind, c.kind);
        ASSERT_EQ(s1[0].points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(s1[0].points[i].x, c.points[i].x, 1e-3) << int(c.shape) << " " << i;
            EXPECT_NEAR(s1[0].points[i].y, c.points[i].y, 1e-3) << int(c.shape) << " " << i;
        }
    }
    settings.shape = SymbolShape::Star;  // no symbol, the text still
    const auto r = draw();
    EXPECT_TRUE(symbols(r).empty());
    EXPECT_EQ(test_support::texts(r), std::vector<std::wstring>{L"5"});
}

// Without rangeMax the search uses the display range of 40 and both aircraft appear. With rangeMax
// 10 the search radius is 10 × 1852 = 18520 m and the 12 nm aircraft is gone, yet the remaining
// one is still placed at 10 units per nm, its first corner 50 + symbolSize above the centre.
TEST_F(TrafficDrawingTest, RangeMaxLimitsTheQueryNotTheScale) {
    fake.aircraft = {FakeAircraft{1, 0.0}, north(2, 5.0, 10500), north(3, 12.0, 10500)};
    const auto s = symbols(draw(trafficRange(settings, 40.0f) /* 40 */));
    EXPECT_EQ(s.size(), 2u);
    settings.rangeMax = 10.0f;
    const auto near = symbols(draw(trafficRange(settings, 40.0f), {false, 40.0f, kScale}));
    EXPECT_EQ(fake.searchRadii.back(), 18520.0);
    ASSERT_EQ(near.size(), 1u);
    // At the display's 40-mile scale: 5 nm is 50 units up.
    EXPECT_NEAR(near[0].points[0].y, 500.0f - 50.0f - settings.symbolSize, 1e-3);
}

// Sim time 5 makes the timed refresh due. With display off only the setRange search runs; with
// display on, a PLAN frame or a zero range still draws nothing, though the timed search runs as
// well.
TEST_F(TrafficDrawingTest, OffPlanOrNoRangeDrawNothing) {
    fake.aircraft = {FakeAircraft{1, 0.0}, north(2, 5.0, 10500)};
    liveSnapshot().simTime = 5.0;
    struct Case {
        bool display;
        TrafficFrame frame;
        size_t searches;  // the range's refresh, and the timed one unless off
    } cases[] = {
        {false, {false, 40.0f, kScale}, 1},
        {true, {true, 40.0f, kScale}, 2},
        {true, {false, 0.0f, kScale}, 2},
    };
    for (const Case& c : cases) {
        settings.display = c.display;
        fake.searchRadii.clear();
        EXPECT_TRUE(draw(40.0f, c.frame).empty());
        EXPECT_EQ(fake.searchRadii.size(), c.searches);
    }
}

}  // namespace
}  // namespace zentra
