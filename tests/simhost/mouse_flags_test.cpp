/*
 * Checks that mouseFlagNames writes each named flag bit by name, joins several with '+', shows any
 * bits it has no name for as one hex remainder, and prints zero as 0x0.
 */
#include "simhost/mouse_flags.h"

#include <gtest/gtest.h>

#include "host/mouse.h"

namespace simhost {
namespace {

TEST(MouseFlags, NamesEveryBitAndShowsTheRestAsHex) {
    const struct {
        uint32_t flags;
        const char* names;
    } cases[] = {
        {host::kMouseLeftSingle, "left_single"},
        {host::kMouseWheelUp, "wheel_up"},
        {host::kMouseWheelDown | host::kMouseLeftSingle, "left_single+wheel_down"},
        {host::kMouseWheelUp | 0x5, "wheel_up+0x5"},
        {0, "0x0"},
    };
    for (const auto& c : cases) EXPECT_EQ(mouseFlagNames(c.flags), c.names) << c.flags;
}

}  // namespace
}  // namespace simhost
