// The live view's pace: the frame due at a wall time through speed changes,
// pauses and a loop that fell behind.
#include "simhost/frame_pacer.h"

#include <gtest/gtest.h>

namespace simhost {
namespace {

TEST(FramePacer, FramesFallDueWithTheClockAtTheChosenSpeed) {
    FramePacer p(18.0, 100.0);
    EXPECT_EQ(p.dueFrame(100.0), 0);
    EXPECT_EQ(p.dueFrame(100.0 + 17.0 / 18.0), 17);
    EXPECT_EQ(p.dueFrame(102.0), 36);
    EXPECT_DOUBLE_EQ(p.dueTime(37, 102.0), 100.0 + 37.0 / 18.0);
    // Twice as fast from 2 s on: one more simulated second in half a second.
    p.setSpeed(2.0, 102.0);
    EXPECT_EQ(p.dueFrame(102.5), 54);
    EXPECT_DOUBLE_EQ(p.dueTime(72, 102.5), 103.0);
    // Speeds are kept within their limits.
    p.setSpeed(1000.0, 102.5);
    EXPECT_EQ(p.speed(), FramePacer::kMaxSpeed);
    p.setSpeed(0.0, 102.5);
    EXPECT_EQ(p.speed(), FramePacer::kMinSpeed);
}

TEST(FramePacer, APauseHoldsTheFrameAndGoesOnFromIt) {
    FramePacer p(10.0, 0.0);
    p.togglePause(1.0);
    EXPECT_TRUE(p.paused());
    EXPECT_EQ(p.dueFrame(50.0), 10);
    EXPECT_GT(p.dueTime(11, 50.0), 50.0);  // nothing falls due while paused
    p.togglePause(50.0);
    EXPECT_EQ(p.dueFrame(50.0), 10);
    EXPECT_EQ(p.dueFrame(51.0), 20);
}

TEST(FramePacer, ALoopBehindGoesOnFromWhereItIs) {
    FramePacer p(18.0, 0.0);
    EXPECT_EQ(p.dueFrame(10.0), 180);
    p.resumeFrom(40, 10.0);
    EXPECT_EQ(p.dueFrame(10.0), 40);
    EXPECT_EQ(p.dueFrame(11.0), 58);
}

}  // namespace
}  // namespace simhost
