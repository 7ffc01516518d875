#pragma once
// One information field of the ND or the EICAS: configured prefix, suffix,
// place and display condition, and the value text and visibility computed
// at every paint.
#include <cstdint>
#include <string>

#include "zentra/config/config_reader.h"
#include "zentra/config/info_keys.h"

namespace zentra {

struct InfoItem {
    DisplayCondition display = DisplayCondition::Always;
    std::wstring prefix;  // at most 19 characters, as are suffix and value
    std::wstring suffix;
    std::wstring value;
    ConfigPoint position{-1000, -1000};
    int32_t anchor = 2;  // TextAnchor
    bool visible = true;
};

}  // namespace zentra
