#pragma once
// Instrument needles: a white tapered pointer, a short tail and a grey hub,
// drawn from their pivot pointing up or right. The host turns a needle that
// follows a table from pointing right (east); one without a table turns by
// its value from however it is drawn.
#include <cairo.h>

#include "tools/art/kit/cockpit_colours.h"

namespace art {

enum class NeedlePointing { Up, Right };

struct NeedleShape {
    double pivotX = 0, pivotY = 0;  // in the needle bitmap
    double tipLength = 40;          // pivot to tip
    double tailLength = 8;          // pivot to the tail's end
    double width = 6;               // widest part, at the pivot
    double hubRadius = 4;
    Rgb colour = kMarkWhite;
    NeedlePointing pointing = NeedlePointing::Up;
};

void drawNeedle(cairo_t* cr, const NeedleShape& needle);

}  // namespace art
