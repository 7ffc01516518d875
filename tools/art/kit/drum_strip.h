#pragma once
// Counter drum strips: digits on a matte strip, spaced so that the host's
// y range puts each digit in the middle of the window. Cell k (from the top,
// k = 0 .. cells - 1) carries digit (10 - k) mod 10, centred at
// windowHeight / 2 + k x pitch: a drum shows digit d at y = 10 - d.
#include <cairo.h>

namespace art {

struct DrumStrip {
    double pitch = 24;         // strip pixels per unit of y
    double windowHeight = 26;  // the mask's height
    double digitSize = 20;     // pixel size of the digits
};

void drawDrumStrip(cairo_t* cr, int width, int height, const DrumStrip& strip);

}  // namespace art
