#pragma once
// The information-text record of the ND and the EICAS, and the display
// condition the displays' texts and scales are shown under.
#include <cstdint>
#include <string>

#include "zentra/config/config_reader.h"

namespace zentra {

// Positions of kDisplayConditionNames.
enum class DisplayCondition : int32_t { Never = 0, OnSignal, Always };

struct InfoItem {
    DisplayCondition display = DisplayCondition::Always;
    std::wstring prefix;  // up to kInfoPartLength characters each
    std::wstring suffix;
    ConfigPoint position{-1000, -1000};
    int32_t anchor = 2;  // TextAnchor, horizontal centre
    bool enabled = false;
};

}  // namespace zentra
