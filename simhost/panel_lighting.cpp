/*
 * Turns the lighting value into a brightness factor and then into thousandths. Each colour channel
 * of a pixel is scaled by that level, and alpha is kept.
 */
#include "simhost/panel_lighting.h"

#include <algorithm>
#include <cmath>

#include "host/elements.h"

namespace simhost {

double panelBrightness(double lighting) {
    if (!std::isfinite(lighting)) return 1.0;
    // Lighting 2 gives 0.65, and 4 or more gives 0.3. Non-finite lighting keeps full brightness.
    return 1.0 - 0.175 * std::clamp(lighting, 0.0, 4.0);
}

double elementBrightness(uint32_t imageFlags, double lighting) {
    return (imageFlags & host::kImageUseBright) ? 1.0 : panelBrightness(lighting);
}

int brightnessLevel(double brightness) {
    if (!std::isfinite(brightness)) return 1000;
    return static_cast<int>(std::lround(std::clamp(brightness, 0.0, 1.0) * 1000));
}

uint32_t darkenPixel(uint32_t pixel, int level) {
    auto ch = [&](int shift) {
        return static_cast<uint32_t>(((pixel >> shift) & 255) * level / 1000) << shift;
    };
    return (pixel & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

}  // namespace simhost
