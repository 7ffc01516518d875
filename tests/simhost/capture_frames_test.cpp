/*
 * Checks how captureFrames turns run options into the set of frames to capture. Explicit times and
 * intervals in seconds each map to the first frame at or after them, and intervals in frames add
 * their multiples. When several options are given, their frames are merged into one set, and with
 * no option only the end of the run is taken.
 */
#include "simhost/capture_frames.h"

#include <gtest/gtest.h>

#include "simhost/host_error.h"

namespace simhost {
namespace {

std::set<int64_t> frames(RunOptions o, double rate = 10.0, double duration = 2.0) {
    // Passes duration times rate as the last frame: 20 for the defaults of 2 s at 10 per second.
    return captureFrames(o, rate, static_cast<int64_t>(duration * rate), duration);
}

TEST(CaptureFrames, TimesAndIntervalsPickTheFirstFrameAtOrAfter) {
    RunOptions at;
    // Duplicates collapse and order does not matter: 0.25 s is frame 2.5, taken at 3.
    at.atTimes = {1.0, 0.25, 1.0, 0.0};
    EXPECT_EQ(frames(at), (std::set<int64_t>{0, 3, 10}));

    RunOptions seconds;
    seconds.everySeconds = 0.3;  // 0.3, 0.6, ... land on frames 3, 6, ... despite rounding
    EXPECT_EQ(frames(seconds), (std::set<int64_t>{3, 6, 9, 12, 15, 18}));
    seconds.everySeconds = 0.25;
    // 0.25, 0.5, 0.75 s fall on frames 2.5, 5 and 7.5, so each fractional one is taken at the next
    // whole frame.
    EXPECT_EQ(frames(seconds), (std::set<int64_t>{3, 5, 8, 10, 13, 15, 18, 20}));
    seconds.everySeconds = 0.01;  // shorter than a frame: every frame after the first
    EXPECT_EQ(frames(seconds).size(), 20u);
    seconds.everySeconds = 5.0;  // longer than the run: none
    EXPECT_TRUE(frames(seconds).empty());

    RunOptions everyFrames;
    everyFrames.everyFrames = 7;
    EXPECT_EQ(frames(everyFrames), (std::set<int64_t>{7, 14}));

    RunOptions both = at;
    both.everyFrames = 7;
    EXPECT_EQ(frames(both), (std::set<int64_t>{0, 3, 7, 10, 14}));

    EXPECT_EQ(frames(RunOptions{}), (std::set<int64_t>{20}));  // the end of the run
}

TEST(CaptureFrames, ALongRunAtAHighRateTakesEverySecond) {
    RunOptions o;
    o.everySeconds = 1.0;
    const auto f = frames(o, 1000.0, 86400.0);
    ASSERT_EQ(f.size(), 86400u);
    EXPECT_EQ(*f.rbegin(), 86400000);
    EXPECT_TRUE(f.count(43210000));
}

TEST(CaptureFrames, ATimeAfterTheEndIsRefused) {
    RunOptions o;
    o.atTimes = {2.5};
    // 2.5 s lies past the end of the 2 s run.
    EXPECT_THROW(frames(o), HostError);
}

}  // namespace
}  // namespace simhost
