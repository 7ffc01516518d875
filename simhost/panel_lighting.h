#pragma once
// How the panel lighting darkens the gauges the host draws. Lighting 0 is
// day (as drawn), 2 dusk, 4 night: images and texts without the bright flag
// (image flag bit 2) fall linearly to 30 % of their brightness at night;
// bright ones (lit instruments, lamps, displays) keep theirs.
#include <cstdint>

namespace simhost {

double panelBrightness(double lighting);

// The factor for an element with these image flags.
double elementBrightness(uint32_t imageFlags, double lighting);

// A brightness factor in thousandths (0 to 1000), as pictures are darkened.
int brightnessLevel(double brightness);

// The pixel (0xAARRGGBB) with its colour scaled to `level` thousandths.
uint32_t darkenPixel(uint32_t pixel, int level);

}  // namespace simhost
