#pragma once
// Small path helpers shared by the art pieces.
#include <cairo.h>

namespace art {

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);

// A mask: white (the picture shows) inside a rounded rectangle or a disc
// filling the surface, black elsewhere.
void drawRoundedMask(cairo_t* cr, int width, int height, double radius);
void drawDiscMask(cairo_t* cr, int width, int height);

}  // namespace art
