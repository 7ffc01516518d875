#pragma once
// The ND's traffic keys, read only when "TCASDisplay" is on; what the
// traffic drawing and its tracker take from the configuration.
#include <cstdint>

#include "zentra/draw/symbol_shape.h"

namespace zentra {

struct NdTrafficSettings {
    bool display = false;  // TCASDisplay
    bool arrow = true;     // TCASArrow
    uint16_t upArrowChar = 225;
    uint16_t downArrowChar = 226;
    bool altitudeDifference = true;
    SymbolShape shape = SymbolShape::Diamond;
    float symbolSize = 15.0f;
    int32_t lowerLimit = 0;  // feet
    int32_t upperLimit = 0;
    float rangeMax = 40.0f;  // nautical miles
    float nearDistance = 9.0f;
    float dangerDistance = 4.0f;
    int32_t minimumHeight = 0;  // feet
};

// The range the traffic is looked up in: the display's range, or the
// traffic's own maximum when that is smaller or equal.
inline float trafficRange(const NdTrafficSettings& t, float currentRange) {
    return t.rangeMax <= currentRange ? t.rangeMax : currentRange;
}

}  // namespace zentra
