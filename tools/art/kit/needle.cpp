/*
 * Fills a symmetric seven-sided pointer aimed up from the pivot: a point at tipLength, shoulders 6
 * px below it, the full width at the pivot and a narrower tail. It then covers the pivot with a
 * grey hub disc.
 */
#include "tools/art/kit/needle.h"

#include <cmath>

namespace art {

void drawNeedle(cairo_t* cr, const NeedleShape& n) {
    const double half = n.width / 2;
    setColour(cr, n.colour);
    cairo_move_to(cr, n.pivotX, n.pivotY - n.tipLength);
    cairo_line_to(cr, n.pivotX + half * 0.55, n.pivotY - n.tipLength + 6);
    cairo_line_to(cr, n.pivotX + half, n.pivotY);
    cairo_line_to(cr, n.pivotX + half * 0.8, n.pivotY + n.tailLength);
    cairo_line_to(cr, n.pivotX - half * 0.8, n.pivotY + n.tailLength);
    cairo_line_to(cr, n.pivotX - half, n.pivotY);
    cairo_line_to(cr, n.pivotX - half * 0.55, n.pivotY - n.tipLength + 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColour(cr, kBezelGrey);
    cairo_arc(cr, n.pivotX, n.pivotY, n.hubRadius, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace art
