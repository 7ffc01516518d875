// The ND's flight plan through the recording backend.
#include "zentra/nd/nd_flight_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

#include "nd_fixture.h"
#include "zentra/draw/great_circle.h"

namespace zentra {
namespace {

using nd_test::drawn;
using nd_test::NdFixture;
using nd_test::ofKind;
using nd_test::select;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Waypoints in the module's table; the table is emptied again afterwards.
struct Plan {
    explicit Plan(std::initializer_list<std::pair<double, double>> points, int next = 0) {
        FlightPlanTable& t = flightPlanTable();
        int i = 0;
        for (auto [lat, lon] : points) {
            t.waypoints[i].latitude = lat;
            t.waypoints[i].longitude = lon;
            std::swprintf(t.waypoints[i].ident, kWaypointIdentSize, L"WP%d", i);
            ++i;
        }
        t.count = i;
        t.nextIndex = next;
    }
    ~Plan() { flightPlanTable().count = 0; }
};

// Route and waypoint colours told apart; square symbols, labels to the left.
constexpr const char* kRoute =
    "FPActiveRouteColor=RED\nFPInactiveRouteColor=BLUE\nFPWaypointColor=GREEN\n"
    "FPNextWaypointColor=255,0,255\nFPWaypointShape=SQUARE\nFPWaypointSize=10\n"
    "FPWaypointLabelOffset=-40,0\nHeadingInitialMode=ROSE\n";
constexpr uint32_t kMagenta = 0xFF00FF;

std::vector<gfx::DrawRecord> ofColour(const std::vector<gfx::DrawRecord>& records, uint32_t bgr,
                                      gfx::DrawKind kind) {
    return select(records, [&](const gfx::DrawRecord& r) {
        return r.kind == kind && ((r.hasPen && r.penColor == drawn(bgr)) ||
                                  (r.hasBrush && r.brushColor == drawn(bgr)));
    });
}

TEST(NdFlightPlan, EmptyPlanShowsTheMessageCentredOnItsPlace) {
    // The message's place is in the compass frame: (0, -100) is 100 above
    // the centre (500, 1000).
    NdFixture f("NoFPMessagePosition=0,-100\nNoFPMessageColor=RED\n");
    const auto message = ofColour(f.paint(), kRed, gfx::DrawKind::Text);
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0].text, L"NO FP");
    EXPECT_EQ(message[0].alignment, gfx::StringAlignment::Center);
    EXPECT_NEAR(message[0].points[0].x, 500, 0.01f);
    EXPECT_NEAR(message[0].points[0].y, 900, 0.01f);
}

TEST(NdFlightPlan, HiddenPlanDrawsNothingButTheCentreIsStillClamped) {
    host::SharedData block{};
    NdFixture f(std::string(kRoute) + "FPVisible=NO\n", &block);
    Plan plan({{0, 0}, {0.1, 0}, {0.2, 0}});
    block.ndPlanCentre = 7;
    const auto records = f.paint();
    EXPECT_TRUE(ofColour(records, kGreen, gfx::DrawKind::Rectangle).empty());
    EXPECT_TRUE(ofColour(records, kBlue, gfx::DrawKind::Line).empty());
    EXPECT_EQ(block.ndPlanCentre, 2u);
}

TEST(NdFlightPlan, LegsSymbolsLabelsAndTheNextWaypoint) {
    NdFixture f(kRoute);
    // Aircraft at 0,0 heading north; waypoints 10 and 20 nm north, 10 nm east.
    Plan plan({{0, 0}, {10.0 / 60, 0}, {20.0 / 60, 0}, {20.0 / 60, 10.0 / 60}}, 2);
    for (int gps : {0, 1}) {
        f.snapshot.gpsDrivesNav = gps;
        const auto records = f.paint();
        // Every leg drawn, in the pen of the navigation source.
        EXPECT_EQ(ofColour(records, gps ? kRed : kBlue, gfx::DrawKind::Line).size(), 3u);
        EXPECT_TRUE(ofColour(records, gps ? kBlue : kRed, gfx::DrawKind::Line).empty());
        const auto squares = ofColour(records, kGreen, gfx::DrawKind::Rectangle);
        ASSERT_EQ(squares.size(), 3u);
        const auto next = ofColour(records, kMagenta, gfx::DrawKind::Rectangle);
        ASSERT_EQ(next.size(), 1u);
        // ROSE at 40 nm over R 300: 7.5 units a mile; 20 nm ahead is 150 up.
        const gfx::PointF centre = next[0].points[0];
        EXPECT_NEAR(centre.x, 500 - 10, 0.05f);
        EXPECT_NEAR(centre.y, 1000 - 150 - 10, 0.05f);
    }
    const auto labels = ofColour(f.paint(), kGreen, gfx::DrawKind::Text);
    ASSERT_EQ(labels.size(), 3u);
    // The offset (-40, 0) right-aligns the idents 40 left of their waypoints.
    EXPECT_EQ(labels[0].text, L"WP0");
    EXPECT_EQ(labels[0].alignment, gfx::StringAlignment::Far);
    EXPECT_NEAR(labels[0].points[0].x, 460, 0.05f);
    EXPECT_NEAR(labels[0].points[0].y, 1000, 0.05f);
}

TEST(NdFlightPlan, AircraftCentredPlanTurnsWithTheTrueHeading) {
    NdFixture f(kRoute);
    Plan plan({{0, 10.0 / 60}});  // 10 nm east of the aircraft
    f.snapshot.trueHeading = 90;
    f.snapshot.trueHeadingRad = 1.5707963267948966;
    f.snapshot.heading = 80;  // the magnetic heading does not turn the plan
    const auto next = ofColour(f.paint(), kMagenta, gfx::DrawKind::Rectangle);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NEAR(next[0].points[0].x + 10, 500, 0.05f);
    EXPECT_NEAR(next[0].points[0].y + 10, 1000 - 75, 0.05f);
}

TEST(NdFlightPlan, PlanModeIsNorthUpAboutTheClampedCentreWaypoint) {
    host::SharedData block{};
    block.ndMode = 2;
    block.ndRange = 40;
    NdFixture f(std::string(kRoute) + "HeadingInitialRange=-1\n", &block);
    const double lat[3] = {47.0, 47.2, 47.5}, lon[3] = {8.0, 8.3, 8.1};
    Plan plan({{lat[0], lon[0]}, {lat[1], lon[1]}, {lat[2], lon[2]}}, 1);
    block.ndPlanCentre = 7;
    f.snapshot.trueHeadingRad = 2.0;  // PLAN ignores the heading
    const auto records = f.paint();
    EXPECT_EQ(block.ndPlanCentre, 2u);
    const auto squares = ofColour(records, kGreen, gfx::DrawKind::Rectangle);
    ASSERT_EQ(squares.size(), 2u);
    // The third waypoint sits at the compass centre.
    EXPECT_NEAR(squares[1].points[0].x + 10, 500, 0.05f);
    EXPECT_NEAR(squares[1].points[0].y + 10, 1000, 0.05f);
    // The first one where greatCircle from the centre waypoint puts it.
    float d = 0, b = 0;
    greatCircle(lat[2], lon[2], lat[0], lon[0], &d, &b);
    const double t = trueBearingDegrees(b) * 0.017453292519943295;
    const float scale = 300.0f / 40.0f;
    EXPECT_NEAR(squares[0].points[0].x + 10, 500 + d * scale * std::sin(t), 0.05f);
    EXPECT_NEAR(squares[0].points[0].y + 10, 1000 - d * scale * std::cos(t), 0.05f);
}

TEST(NdFlightPlan, WhatLiesWhollyBeyondTheCompassIsSkipped) {
    NdFixture f(kRoute);
    // 300 nm north, then 300 nm on to the east: far beyond 40 nm.
    Plan plan({{0, 0}, {5, 0}, {5, 5}}, 2);
    const auto records = f.paint();
    // The first leg crosses the compass, the second lies beyond it.
    EXPECT_EQ(ofColour(records, kBlue, gfx::DrawKind::Line).size(), 1u);
    EXPECT_EQ(ofColour(records, kGreen, gfx::DrawKind::Rectangle).size(), 1u);
    EXPECT_TRUE(ofColour(records, kMagenta, gfx::DrawKind::Rectangle).empty());
    EXPECT_TRUE(segmentWithin({-500, 10}, {500, 10}, 20));  // ends outside, middle inside
    EXPECT_FALSE(segmentWithin({-500, 30}, {500, 30}, 20));
}

TEST(NdFlightPlan, ShapesOutsideTheDrawnFourGiveLabelsOnly) {
    for (const char* shape : {"LONG_DIAMOND", "NONE"}) {
        // The first of two equal keys counts.
        NdFixture f(std::string("FPWaypointShape=") + shape + "\n" + kRoute);
        Plan plan({{0, 0}, {0.1, 0}}, 5);
        const auto records = f.paint();
        const auto green = select(records, [](const gfx::DrawRecord& r) {
            return r.hasPen && r.penColor == drawn(kGreen) && r.kind != gfx::DrawKind::Text;
        });
        EXPECT_TRUE(green.empty()) << shape;
        EXPECT_EQ(ofColour(records, kGreen, gfx::DrawKind::Text).size(), 2u) << shape;
        markNdFirstLoad();
    }
}

}  // namespace
}  // namespace zentra
