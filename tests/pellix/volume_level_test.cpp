/*
 * Checks volumeForLevel: 30 hundredths of a decibel off per level below 100, −9600 at 0 or less, 0
 * above 100.
 */
#include <gtest/gtest.h>

#include "pellix/tone_set.h"

namespace {

TEST(PellixVolume, LevelGivesHundredthsOfADecibel) {
    const struct {
        int level;
        int32_t volume;
    } cases[] = {{100, 0}, {30, -2100}, {50, -1500}, {1, -2970}, {0, -9600}, {-5, -9600}, {120, 0}};
    for (const auto& c : cases) EXPECT_EQ(pellix::volumeForLevel(c.level), c.volume) << c.level;
}

}  // namespace
