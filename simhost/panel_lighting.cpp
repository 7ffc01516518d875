#include "simhost/panel_lighting.h"

#include <algorithm>
#include <cmath>

#include "host/elements.h"

namespace simhost {

double panelBrightness(double lighting) {
    if (!std::isfinite(lighting)) return 1.0;
    return 1.0 - 0.175 * std::clamp(lighting, 0.0, 4.0);
}

double elementBrightness(uint32_t imageFlags, double lighting) {
    return (imageFlags & host::kImageUseBright) ? 1.0 : panelBrightness(lighting);
}

}  // namespace simhost
