/*
 * Builds rounded-rectangle paths and fills white masks over the black surface that the pieces
 * start with.
 */
#include "tools/art/kit/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side, so a small box becomes a pill or a circle
    // instead of having its arcs cross.
    const double r = std::min({radius, w / 2, h / 2});
    const double q = M_PI / 2;
    // A new sub-path keeps the first arc from joining onto any existing current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void drawRoundedMask(cairo_t* cr, int width, int height, double radius) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    roundedRectangle(cr, 0, 0, width, height, radius);
    cairo_fill(cr);
}

void drawDiscMask(cairo_t* cr, int width, int height) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height / 2.0);
    // Scaling a unit circle makes an ellipse that fills a non-square surface; the path keeps its
    // shape after the restore, so the fill uses it as built.
    cairo_scale(cr, width / 2.0, height / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
}

}  // namespace art
