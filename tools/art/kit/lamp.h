#pragma once
// Annunciator lamps and recessed text windows.
#include <cairo.h>

#include "tools/art/kit/cockpit_colours.h"

namespace art {

enum class LampArrow { None, Up, Down };

struct Lamp {
    const char* legend = "";
    bool lit = false;
    Rgb colour = kLampGreen;  // of the lit legend
    LampArrow arrow = LampArrow::None;
};

// A square lamp filling the surface: bezel, dark lens, legend (and arrow)
// glowing in its colour when lit, dim grey when not.
void drawLamp(cairo_t* cr, int width, int height, const Lamp& lamp);

// A recessed dark window with a bevelled border, for text fields.
void drawTextWindow(cairo_t* cr, int width, int height);

}  // namespace art
