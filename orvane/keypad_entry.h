#pragma once
// The keypad's entry into the DED scratchpad: starting an entry, digits,
// CLR and ENTER with the event a committed value sends.
#include <cstdint>
#include <optional>
#include <string>

#include "orvane/module_state.h"
#include "orvane/orvane_layout.h"

namespace orvane {

struct KeyEvent {
    uint32_t id = 0;
    uint32_t parameter = 0;
    bool operator==(const KeyEvent&) const = default;
};

// The most digits the scratchpad holds (its cursor makes one more character).
inline constexpr size_t kMaxDigits = 9;

// What ENTER sends for an entry, or nothing when the value fails its check.
std::optional<KeyEvent> committedEvent(EntryMode mode, const std::string& scratchpad);

// A keypad key pressed; a commit's event goes to the host.
void pressKey(ModuleState& state, Key key);

}  // namespace orvane
