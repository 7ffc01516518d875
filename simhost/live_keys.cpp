/*
 * Maps SDL key codes to live-view commands and writes the key help from a single table, so each
 * key's action and its help line come from the same row.
 */
#include "simhost/live_keys.h"

#include <SDL.h>

#include <vector>

namespace simhost {

namespace {

struct LiveKey {
    const char* names;
    std::vector<SDL_Keycode> codes;  // a command's index is the code's place here
    LiveAction action;
    const char* help;
};

// Built once on first call.
const std::vector<LiveKey>& liveKeys() {
    static const std::vector<LiveKey> keys = {
        {"Esc, q", {SDLK_ESCAPE, SDLK_q}, LiveAction::Quit, "quit (closing the window quits too)"},
        {"Space, p", {SDLK_SPACE, SDLK_p}, LiveAction::Pause, "pause, and go on"},
        {"+",
         {SDLK_PLUS, SDLK_EQUALS, SDLK_KP_PLUS},
         LiveAction::Faster,
         "twice as fast (up to 16 times the clock's pace)"},
        {"-",
         {SDLK_MINUS, SDLK_KP_MINUS},
         LiveAction::Slower,
         "half as fast (down to an eighth of the clock's pace)"},
        {"0", {SDLK_0, SDLK_KP_0}, LiveAction::RealTime, "the clock's pace again"},
        {"1-9",
         {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5, SDLK_6, SDLK_7, SDLK_8, SDLK_9},
         LiveAction::TogglePopup,
         "open or close the panel's popup windows, in the panel's order"},
        {"v",
         {SDLK_v},
         LiveAction::ToggleView,
         "switch between the 2D cockpit and the virtual cockpit's screens"},
        {"m", {SDLK_m}, LiveAction::NdMode, "ND mode selector: ARC, ROSE, PLAN"},
        {"]", {SDLK_RIGHTBRACKET}, LiveAction::NdRangeUp, "ND range selector one step up"},
        {"[", {SDLK_LEFTBRACKET}, LiveAction::NdRangeDown, "ND range selector one step down"},
    };
    return keys;
}

}  // namespace

// Returns the first row holding the code; in the number row the code's position becomes the popup
// index, e.g. SDLK_3 gives TogglePopup with index 2. Every other action carries index 0.
std::optional<LiveCommand> liveCommandForKey(int32_t sdlKeycode) {
    for (const LiveKey& k : liveKeys()) {
        for (size_t i = 0; i < k.codes.size(); ++i) {
            if (k.codes[i] != sdlKeycode) continue;
            return LiveCommand{k.action, k.action == LiveAction::TogglePopup ? int(i) : 0};
        }
    }
    return std::nullopt;
}

std::string liveKeysHelp() {
    std::string out;
    for (const LiveKey& k : liveKeys()) {
        std::string head = std::string("  ") + k.names;
        // Pads the names to 24 characters so the descriptions line up; every name in the table is
        // shorter.
        head.resize(24, ' ');
        out += head + k.help + "\n";
    }
    return out;
}

}  // namespace simhost
