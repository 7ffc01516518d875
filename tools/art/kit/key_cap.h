#pragma once
// Panel key caps drawn in a box, so a keypad's caps can sit exactly under
// its mouse areas: a raised grey cap with a white legend of one or two lines
// (a word over a digit, as "T-ILS" over "1"), shrunk to fit the cap.
#include <cairo.h>

namespace art {

struct KeyCap {
    const char* legend = "";     // main line
    const char* subLegend = "";  // second, larger line below it; "" for none
};

// Draws the cap filling the box x, y, w, h (pixels) and nothing outside it.
void drawKeyCap(cairo_t* cr, double x, double y, double w, double h, const KeyCap& cap);

}  // namespace art
