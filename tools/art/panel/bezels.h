#pragma once
// The bezels of the cockpit's instruments, each drawn round the box its
// gauge fills: display frames, multifunction display bezels with their rows
// of push buttons, and square mounts for round dials.
#include <cairo.h>

#include "tools/art/panel/cockpit_layout.h"
#include "tools/art/panel/panel_parts.h"

namespace panel_art {

// A raised frame `margin` wide round a display box, its glass opening at the
// box; a screw in each corner when the margin has room for one.
void drawDisplayFrame(cairo_t* cr, Box display, int margin, Glass glass = kDarkGlass);

// A multifunction display: the bezel body, the glass at the display box,
// five push buttons on each side along the given centre lines (rows above
// and below, columns left and right), a screw in each corner of the body.
struct MfdBezel {
    Box body;
    Box display;
    double topRow, bottomRow;
    double leftColumn, rightColumn;
};
void drawMfdBezel(cairo_t* cr, const MfdBezel& bezel);

// A round dial's mount: a square plate `margin` round the gauge's box, the
// cut-out's shadow round the dial's case and a screw in the plate's corners
// but those in `freeCorners` (bit 0 upper left, 1 upper right, 2 lower
// right, 3 lower left) where the dial has a knob.
struct DialCase {
    double cx, cy, radius;  // panel pixels
};
void drawRoundMount(cairo_t* cr, Box gauge, DialCase dial, int margin, unsigned freeCorners = 0);

}  // namespace panel_art
