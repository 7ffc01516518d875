// Where the host turns a needle: table interpolation by direction, the ends
// of the table, and the turn limit per tick.
#include "simhost/needle_angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simhost {
namespace {

// A dial whose scale runs clockwise from 225 degrees through north to 135
// degrees (it crosses north between 4 and 6), pivot at (100, 100).
const host::NeedlePoint kDial[] = {
    {{29, 171}, 0.0},    // 225 degrees
    {{0, 100}, 2.0},     // 270
    {{100, 0}, 5.0},     // 360 (north)
    {{200, 100}, 8.0},   // 450 (east, after north)
    {{171, 171}, 10.0},  // 495
};

host::Needle dialNeedle() {
    host::Needle n;
    n.header.position = {100, 100};
    n.table = kDial;
    n.tableCount = 5;
    return n;
}

// Rotation of a bitmap drawn pointing right: direction - 90.
TEST(NeedleAngle, FollowsTheTableByDirection) {
    const host::Needle n = dialNeedle();
    struct Case {
        double value, direction;
    } cases[] = {
        {0.0, 225.0},  {2.0, 270.0},  {1.0, 247.5},   // between pairs: the angle, not the point
        {5.0, 360.0},  {6.5, 405.0},  {8.0, 450.0},   // through north without turning back
        {10.0, 495.0}, {-3.0, 225.0}, {42.0, 495.0},  // held at the ends
    };
    for (const Case& c : cases) {
        const double off = std::remainder(needleRotation(n, c.value) - (c.direction - 90.0), 360.0);
        EXPECT_NEAR(off, 0.0, 0.5) << "value " << c.value;
    }
    // Continuous along the scale: from 0 to 10 it turns 270 degrees clockwise.
    EXPECT_NEAR(needleRotation(n, 10.0) - needleRotation(n, 0.0), 270.0, 0.5);
    EXPECT_NEAR(needleRotation(n, 6.5) - needleRotation(n, 4.5), 60.0, 0.5);
}

TEST(NeedleAngle, WithoutATableTheValueIsTheAngle) {
    host::Needle n;
    EXPECT_DOUBLE_EQ(needleRotation(n, -37.5), -37.5);
    n.table = kDial;  // a table of no pairs is no table
    EXPECT_DOUBLE_EQ(needleRotation(n, 12.0), 12.0);
}

TEST(NeedleAngle, DescendingTableAndRepeatedValue) {
    const host::NeedlePoint down[] = {{{100, 0}, 10.0}, {{200, 100}, 0.0}, {{100, 200}, 0.0}};
    host::Needle n;
    n.header.position = {100, 100};
    n.table = down;
    n.tableCount = 3;
    EXPECT_NEAR(needleRotation(n, 5.0), 45.0 - 90.0, 1e-9);
    EXPECT_NEAR(needleRotation(n, 0.0), 90.0 - 90.0, 1e-9);  // first pair holding it
    EXPECT_NEAR(needleRotation(n, -1.0), 180.0 - 90.0, 1e-9);
}

TEST(NeedleAngle, TurnLimitPerTick) {
    struct Case {
        double previous, target, limit, expected;
    } cases[] = {
        {0, 30, 6, 6}, {10, -30, 6, 4}, {0, 4, 6, 4}, {0, 300, 0, 300}, {5, 5, 6, 5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(turnToward(c.previous, c.target, c.limit), c.expected)
            << c.previous << " -> " << c.target << " by " << c.limit;
    }
    double a = 0;
    for (int tick = 0; tick < 4; ++tick) a = turnToward(a, 20.0, 6.0);
    EXPECT_DOUBLE_EQ(a, 20.0);
}

}  // namespace
}  // namespace simhost
