#pragma once
// The pieces a cockpit panel is built from: the painted sheet, engraved
// seams between its sections, screw heads, placards, raised plates, glass
// openings and bezel push buttons. Coordinates are panel pixels.
#include <cairo.h>

#include "tools/art/panel/cockpit_layout.h"

namespace panel_art {

// The panel sheet: a dark grey, a little lighter towards the top.
void fillPanel(cairo_t* cr, int width, int height);

// An engraved joint between two sections: a dark line with a lit edge
// below or right of it. Horizontal or vertical, along whole pixels.
void drawSeam(cairo_t* cr, int x0, int y0, int x1, int y1);

// A cross-head screw in its countersink; `turn` in degrees sets the slots.
void drawScrew(cairo_t* cr, double cx, double cy, double radius, double turn);

// Engraved white lettering centred on (cx, cy).
void drawPlacard(cairo_t* cr, const char* text, double cx, double cy, double size);

// A raised plate (a bezel's body) with its shadow on the sheet.
void drawPlate(cairo_t* cr, double x, double y, double w, double h, double radius);

// A recessed opening: `glass` tints it (displays), its lip shaded.
struct Glass {
    double r, g, b;
};
constexpr Glass kDarkGlass{0.035, 0.04, 0.045};
void drawOpening(cairo_t* cr, Box box, double radius, Glass glass = kDarkGlass);

// A square push button of a display bezel centred on (cx, cy).
void drawPushButton(cairo_t* cr, double cx, double cy, double w, double h);

}  // namespace panel_art
