#pragma once
// Names of the host's mouse flags for the event log (docs/simhost.md).
#include <cstdint>
#include <string>

namespace simhost {

// "left_single", "wheel_up", ... joined by '+'; bits without a name as hex.
std::string mouseFlagNames(uint32_t flags);

}  // namespace simhost
