#pragma once
// Instrument needles, drawn pointing straight up from their pivot, as the
// host turns them: a white tapered pointer, a short tail and a grey hub.
#include <cairo.h>

#include "tools/art/kit/cockpit_colours.h"

namespace art {

struct NeedleShape {
    double pivotX = 0, pivotY = 0;  // in the needle bitmap
    double tipLength = 40;          // pivot to tip
    double tailLength = 8;          // pivot to the tail's end
    double width = 6;               // widest part, at the pivot
    double hubRadius = 4;
    Rgb colour = kMarkWhite;
};

void drawNeedle(cairo_t* cr, const NeedleShape& needle);

}  // namespace art
