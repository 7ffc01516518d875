// The host values the voice warnings read, converted as the warnings need them.
#include "orvane/voice/voice_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

// Tokens not in the map read 0, so gear legs a case leaves unset count as up, and an unset stall
// flag as not stalling.
std::map<int, double> gVars;
double lookup(int token) {
    const auto it = gVars.find(token);
    return it == gVars.end() ? 0.0 : it->second;
}

TEST(VoiceInputs, ConvertsHeightVerticalSpeedTimeAndTheLowValue) {
    // The expected values match 100 × 3.2808 = 328.08 for the height and −1000 × 3.28084 / 256 =
    // −12.81578125 for the vertical speed. The time and the low value pass through unchanged.
    gVars = {{614, 100.0}, {65, -1000.0}, {604, 12.5}, {791, 999.5}};
    const orvane::VoiceInputs in = orvane::readVoiceInputs(lookup);
    EXPECT_DOUBLE_EQ(in.heightFeet, 328.08);
    EXPECT_DOUBLE_EQ(in.verticalSpeedFps, -12.81578125);
    EXPECT_EQ(in.simTime, 12.5);
    EXPECT_EQ(in.lowValue, 999.5);
}

TEST(VoiceInputs, GearIsAllUpOrAllDownOnlyWhenEveryLegReadsExactly) {
    const struct {
        double nose, left, right;
        bool up, down;
    } cases[] = {
        {0, 0, 0, true, false},
        {16383, 16383, 16383, false, true},
        {0, 0, 16383, false, false},      // one leg still down
        {16383, 16383, 0, false, false},  // the right leg alone up
        {16383, 16382.999, 16383, false, false},
        {0, 0.001, 0, false, false},
        {16384, 16384, 16384, false, false},  // past down is not down
    };
    // Only exactly 0 on all three legs is all up, and only exactly 16383 on all three is all down.
    // 16382.999, 0.001 and 16384 give neither.
    for (const auto& c : cases) {
        gVars = {{332, c.nose}, {333, c.left}, {334, c.right}};
        const orvane::VoiceInputs in = orvane::readVoiceInputs(lookup);
        EXPECT_EQ(in.gearAllUp, c.up) << c.nose << " " << c.left << " " << c.right;
        EXPECT_EQ(in.gearAllDown, c.down) << c.nose << " " << c.left << " " << c.right;
    }
}

TEST(VoiceInputs, StallIsTheFlagCutToAWholeNumber) {
    const struct {
        double raw;
        bool stalling;
    } cases[] = {
        {0.0, false},
        {0.99, false},
        {-0.99, false},
        {1.0, true},
        {-1.5, true},
        {3e12, true},
        {std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const auto& c : cases) {
        // A value whose whole-number part is non-zero is a stall: ±0.99 cuts to 0 and is not,
        // while −1.5, 3e12 and NaN are.
        gVars = {{67, c.raw}};
        EXPECT_EQ(orvane::readVoiceInputs(lookup).stalling, c.stalling) << c.raw;
    }
}

}  // namespace
