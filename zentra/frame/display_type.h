#pragma once
// The display gauge types: each has its own configuration section and, except
// the debug display, its own brightness field in the shared data block.
#include "host/shared_data.h"

namespace zentra {

enum class DisplayType { Debug = 0, Pfd = 1, Nd = 2, Eicas = 3 };
constexpr int kDisplayTypeCount = 4;

struct DisplayTypeTraits {
    const char* section;
    float host::SharedData::*sharedBrightness;  // null: the display keeps its own
};

constexpr DisplayTypeTraits kDisplayTypeTraits[kDisplayTypeCount] = {
    {"Debug", nullptr},
    {"PFD", &host::SharedData::pfdBrightness},
    {"ND", &host::SharedData::ndBrightness},
    {"EICAS", &host::SharedData::eicasBrightness},
};

constexpr const DisplayTypeTraits& traitsOf(DisplayType type) {
    return kDisplayTypeTraits[static_cast<int>(type)];
}

}  // namespace zentra
