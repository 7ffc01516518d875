#pragma once
// The live view's keys: one table drives both what a key does and the list
// `simhost view --help` prints.
#include <cstdint>
#include <optional>
#include <string>

namespace simhost {

enum class LiveAction {
    Quit,
    Pause,        // pause or go on
    Faster,       // twice the pace
    Slower,       // half the pace
    RealTime,     // the clock's pace again
    TogglePopup,  // open or close popup window `index` (0: the first in the panel)
    ToggleView,   // the 2D cockpit or the virtual cockpit
    NdMode,       // the ND mode selector one step on
    NdRangeUp,    // the ND range selector one step up
    NdRangeDown,  // and down
};

struct LiveCommand {
    LiveAction action = LiveAction::Quit;
    int index = 0;
};

// What an SDL key code does in the live view; nothing for other keys.
std::optional<LiveCommand> liveCommandForKey(int32_t sdlKeycode);

// One line per key: the keys, then what they do.
std::string liveKeysHelp();

}  // namespace simhost
