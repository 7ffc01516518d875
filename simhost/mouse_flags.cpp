/*
 * Builds a readable name for a set of mouse flag bits: named bits in table order joined by '+',
 * then any leftover bits as one hex number.
 */
#include "simhost/mouse_flags.h"

#include <cstdio>

#include "host/mouse.h"

namespace simhost {
namespace {

struct FlagName {
    uint32_t bit;
    const char* name;
};

constexpr FlagName kFlagNames[] = {
    {host::kMouseLeftSingle, "left_single"},
    {host::kMouseWheelUp, "wheel_up"},
    {host::kMouseWheelDown, "wheel_down"},
};

}  // namespace

std::string mouseFlagNames(uint32_t flags) {
    std::string out;
    auto add = [&](const std::string& name) { out += (out.empty() ? "" : "+") + name; };
    for (const FlagName& f : kFlagNames) {
        if (flags & f.bit) add(f.name);
        // Each named bit is cleared, so only unnamed bits remain for the hex tail.
        flags &= ~f.bit;
    }
    // With no bits set at all, the result is "0x0".
    if (flags != 0 || out.empty()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", unsigned(flags));
        add(hex);
    }
    return out;
}

}  // namespace simhost
