#pragma once
// The state the orvane gauges share: one per loaded module, all zero at
// load, living as long as the module.
#include <string>

namespace orvane {

enum class DedPage { Com = 0, Nav = 1, Autopilot = 2, AirToAir = 3 };

enum class EntryMode { None = 0, Alt, Hdg, Spd, Com1, Com2, Nav1, Nav2 };

struct ModuleState {
    DedPage page = DedPage::Com;
    EntryMode entry = EntryMode::None;
    std::string scratchpad;  // the digits typed so far and the cursor "_"
    int previousAutopilot = 0;
    double dedSimTime = 0.0;
    double buttonBarSimTime = 0.0;
    // The radios as the DED shows them, refreshed when SimTime moves.
    std::string com1Text, com2Text, nav1Text, nav2Text;
};

ModuleState& moduleState();

}  // namespace orvane
