/*
 * Checks how NdDisplay exchanges its mode, range and switches with a host::SharedData block set up
 * by NdFixture. On the first load the display writes its configured initial view and switches into
 * the block, unless HeadingInitialRange is -1, in which case the block's values are left alone.
 * Each paint then reads mode, range and switches back from the block; modes it refuses are written
 * back over the block's value, while ranges that are not a positive finite distance are ignored. A
 * reload keeps what the block holds, and without any block the configuration alone decides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nd_fixture.h"

namespace zentra {
namespace {

using nd_test::NdFixture;

// Value-initialised, so every field starts at zero and any nonzero value seen afterwards was
// written by the display or the test.
host::SharedData emptyBlock() { return host::SharedData{}; }

// ROSE is published as 1, HeadingNavNeedlesVisible=NO clears all four needle switches,
// FPVisible=NO clears the flight plan, and range rings stay on by default.
TEST(NdSharedData, FirstLoadPublishesTheViewAndTheSwitches) {
    host::SharedData block = emptyBlock();
    NdFixture f(
        "HeadingInitialMode=ROSE\nHeadingInitialRange=20\nHeadingNavNeedlesVisible=NO\n"
        "FPVisible=NO\n",
        &block);
    EXPECT_EQ(block.ndMode, 1);
    EXPECT_FLOAT_EQ(block.ndRange, 20);
    EXPECT_EQ(block.ndVor1 | block.ndVor2 | block.ndAdf | block.ndCourse, 0);
    EXPECT_EQ(block.ndFlightPlan, 0);
    EXPECT_EQ(block.ndRangeRings, 1);
    f.paint();
    EXPECT_EQ(f.nd.mode(), NdMode::Rose);
    EXPECT_FLOAT_EQ(f.nd.range(), 20);
    EXPECT_FALSE(f.nd.flightPlanVisible());
}

// The block's ROSE, 80 and VOR 1 switch survive the load; the display shows 40 until its first
// paint reads them, and the ADF needle is off because the block's flag is zero.
TEST(NdSharedData, InitialRangeMinusOneLeavesTheBlockToTheOtherGauges) {
    host::SharedData block = emptyBlock();
    block.ndMode = 1;
    block.ndRange = 80;
    block.ndVor1 = 1;
    NdFixture f("HeadingInitialRange=-1\nHeadingNavNeedlesVisible=NO\n", &block);
    EXPECT_EQ(block.ndMode, 1);
    EXPECT_FLOAT_EQ(block.ndRange, 80);
    EXPECT_EQ(block.ndVor1, 1);
    EXPECT_FLOAT_EQ(f.nd.range(), 40);  // the fallback until the block is read
    f.paint();
    EXPECT_EQ(f.nd.mode(), NdMode::Rose);
    EXPECT_FLOAT_EQ(f.nd.range(), 80);
    EXPECT_TRUE(f.nd.needlesVisible()[kPointerVor1]);
    EXPECT_FALSE(f.nd.needlesVisible()[kPointerAdf]);
}

// Changes made in the block between paints are picked up on the next paint, including the
// range-rings switch.
TEST(NdSharedData, ModeAndRangeChangesAreTakenAtTheNextPaint) {
    host::SharedData block = emptyBlock();
    NdFixture f("", &block);
    f.paint();
    EXPECT_EQ(f.nd.mode(), NdMode::Arc);
    block.ndMode = 2;
    block.ndRange = 10;
    block.ndRangeRings = 0;
    f.paint();
    EXPECT_EQ(f.nd.mode(), NdMode::Plan);
    EXPECT_FLOAT_EQ(f.nd.range(), 10);
    // The compass scale is radius over range: 300 / 10 = 30.
    EXPECT_FLOAT_EQ(f.nd.compassScale(), 30);  // R 300 over 10 nm
    EXPECT_FALSE(f.nd.rangeRingsVisible());
}

// Traffic is searched within the smaller of the display range and TCASRangeMax: min(40, 10) = 10,
// then min(5, 10) = 5.
TEST(NdSharedData, TrafficIsLookedUpWithinTheSmallerRange) {
    host::SharedData block = emptyBlock();
    NdFixture f("TCASDisplay=YES\nTCASRangeMax=10\n", &block);
    f.paint();
    EXPECT_FLOAT_EQ(f.nd.trafficRangeInUse(), 10);  // range 40, traffic to 10
    block.ndRange = 5;
    f.paint();
    EXPECT_FLOAT_EQ(f.nd.trafficRangeInUse(), 5);
}

// Each row first paints with ROSE in the block, so ROSE is the mode kept when the new one is
// refused; PLAN is refused when unavailable, and 7 and -1 are no mode at all.
TEST(NdSharedData, RefusedModesAreWrittenBack) {
    // mode in the block, whether PLAN is offered, the mode kept, the block after.
    const struct {
        int32_t asked;
        bool planAvailable;
        NdMode mode;
        int32_t block;
    } cases[] = {
        {2, false, NdMode::Rose, 1},
        {2, true, NdMode::Plan, 2},
        {7, true, NdMode::Rose, 1},  // no such mode
        {-1, true, NdMode::Rose, 1},
    };
    for (const auto& c : cases) {
        host::SharedData block = emptyBlock();
        NdFixture f(c.planAvailable ? "" : "PlanModeAvailable=NO\n", &block);
        block.ndMode = 1;
        f.paint();
        block.ndMode = c.asked;
        f.paint();
        EXPECT_EQ(f.nd.mode(), c.mode) << c.asked;
        EXPECT_EQ(block.ndMode, c.block) << c.asked;
        markNdFirstLoad();
    }
}

// Zero, negative, NaN and infinite ranges keep the last good range of 40, so the scale stays 300 /
// 40 = 7.5 and never turns infinite or NaN.
TEST(NdSharedData, RangesThatAreNoDistanceAreNotTaken) {
    host::SharedData block = emptyBlock();
    NdFixture f("", &block);
    for (float bad : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        block.ndRange = bad;
        f.paint();
        EXPECT_FLOAT_EQ(f.nd.range(), 40) << bad;
        EXPECT_TRUE(std::isfinite(f.nd.compassScale()));
    }
}

// A reload asking ARC at 10 after the block held ROSE at 160 keeps ROSE and 160, and leaves the
// block unchanged.
TEST(NdSharedData, AReloadKeepsModeAndRange) {
    host::SharedData block = emptyBlock();
    NdFixture f("HeadingInitialMode=ARC\n", &block);
    block.ndMode = 1;
    block.ndRange = 160;
    f.paint();
    test_support::ConfigFile again(
        nd_test::ndSection("HeadingInitialMode=ARC\n"
                           "HeadingInitialRange=10\n"));
    f.nd.loadSettings(again.path());
    EXPECT_EQ(f.nd.mode(), NdMode::Rose);
    EXPECT_FLOAT_EQ(f.nd.range(), 160);
    EXPECT_EQ(block.ndMode, 1);
    EXPECT_FLOAT_EQ(block.ndRange, 160);
}

TEST(NdSharedData, WithoutABlockTheConfigurationHolds) {
    NdFixture f("HeadingInitialMode=ROSE\nHeadingInitialRange=80\n");
    f.paint();
    EXPECT_EQ(f.nd.mode(), NdMode::Rose);
    EXPECT_FLOAT_EQ(f.nd.range(), 80);
    EXPECT_TRUE(f.nd.rangeRingsVisible());
}

// Stepping down from 0.03 stops at 0 rather than going negative, and one step up from 0 gives
// 0.05.
TEST(NdSharedData, WheelStepsTheSharedBrightnessNeverBelowZero) {
    host::SharedData block = emptyBlock();
    NdFixture f("", &block);
    f.paint();
    block.ndBrightness = 0.03f;
    f.nd.brightnessDown();
    EXPECT_FLOAT_EQ(block.ndBrightness, 0.0f);
    f.nd.brightnessUp();
    EXPECT_FLOAT_EQ(block.ndBrightness, 0.05f);
    // paint is called directly here with the fixture's snapshot bound, and takes the brightness
    // from the block.
    SnapshotBinding binding(f.snapshot);
    f.nd.paint();
    EXPECT_FLOAT_EQ(f.nd.displayBrightness(), 0.05f);
}

}  // namespace
}  // namespace zentra
