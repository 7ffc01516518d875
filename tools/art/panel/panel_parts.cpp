/*
 * Paints the panel's parts with cairo, each function a layering of fills and gradients in panel
 * pixels: sheet, seams, screws, placards, plates, openings and push buttons. Light comes from the
 * upper left throughout, so shadows fall down and right. Each call sets its own source, and its
 * own line width where it strokes. Only drawScrew changes the transform, and it restores it, so
 * later parts simply draw on top of earlier ones.
 */
#include "tools/art/panel/panel_parts.h"

#include <algorithm>
#include <cmath>

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"
#include "tools/art/kit/shapes.h"

namespace panel_art {

void fillPanel(cairo_t* cr, int width, int height) {
    // Vertical gradient over the full height, from the lighter top stop to the darker bottom stop.
    const art::PatternPtr sheet(cairo_pattern_create_linear(0, 0, 0, height));
    cairo_pattern_add_color_stop_rgb(sheet.get(), 0, 0.215, 0.225, 0.235);
    cairo_pattern_add_color_stop_rgb(sheet.get(), 1, 0.165, 0.172, 0.18);
    cairo_set_source(cr, sheet.get());
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
}

void drawSeam(cairo_t* cr, int x0, int y0, int x1, int y1) {
    // Equal y means horizontal; anything else is drawn vertical with x1 unused. Lengths are x1 -
    // x0 or y1 - y0, so the start must be the left or upper end.
    const bool across = y0 == y1;
    const double w = across ? x1 - x0 : 1, h = across ? 1 : y1 - y0;
    cairo_set_source_rgb(cr, 0.07, 0.075, 0.08);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.29, 0.30, 0.31);
    // The lit line sits one pixel below a horizontal seam or right of a vertical one.
    cairo_rectangle(cr, x0 + (across ? 0 : 1), y0 + (across ? 1 : 0), w, h);
    cairo_fill(cr);
}

void drawScrew(cairo_t* cr, double cx, double cy, double radius, double turn) {
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.065);
    // A dark disc 1.2 wider than the head shows as the countersink's rim.
    cairo_arc(cr, cx, cy, radius + 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
    // Lit from the upper left, as the sheet is.
    const art::PatternPtr head(cairo_pattern_create_radial(cx - radius * 0.4, cy - radius * 0.4,
                                                           radius * 0.1, cx, cy, radius));
    // The highlight centre sits 0.4 radius up and left of the head's centre, fading to the darker
    // stop at the rim.
    cairo_pattern_add_color_stop_rgb(head.get(), 0, 0.66, 0.67, 0.68);
    cairo_pattern_add_color_stop_rgb(head.get(), 1, 0.30, 0.31, 0.32);
    cairo_set_source(cr, head.get());
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    // Save and restore keep the slots' translate and rotate off the caller's context.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn * M_PI / 180);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    // Slots are at least one pixel wide so small screws keep them visible; arms of 0.62 radius
    // stay inside the head.
    cairo_set_line_width(cr, std::max(1.0, radius * 0.32));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double arm = radius * 0.62;
    cairo_move_to(cr, -arm, 0);
    cairo_line_to(cr, arm, 0);
    cairo_move_to(cr, 0, -arm);
    cairo_line_to(cr, 0, arm);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawPlacard(cairo_t* cr, const char* text, double cx, double cy, double size) {
    art::useFace(cr, art::Face::Legend, size);
    // The engraving's shadow, then the paint.
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.08);
    art::drawCentredText(cr, text, cx + 1, cy + 1);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.84);
    art::drawCentredText(cr, text, cx, cy);
}

void drawPlate(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    // Shadow offset 1.5 right and 2.5 down at 45% black, drawn before the body so the body covers
    // all but its lower right.
    art::roundedRectangle(cr, x + 1.5, y + 2.5, w, h, radius);
    cairo_fill(cr);
    const art::PatternPtr body(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgb(body.get(), 0, 0.175, 0.18, 0.19);
    cairo_pattern_add_color_stop_rgb(body.get(), 1, 0.115, 0.12, 0.125);
    cairo_set_source(cr, body.get());
    art::roundedRectangle(cr, x, y, w, h, radius);
    cairo_fill(cr);
    // Bevel: the upper left edge catches the light, the lower right not.
    const art::PatternPtr edge(cairo_pattern_create_linear(x, y, x + w * 0.3, y + h));
    cairo_pattern_add_color_stop_rgb(edge.get(), 0, 0.40, 0.41, 0.43);
    cairo_pattern_add_color_stop_rgb(edge.get(), 1, 0.07, 0.07, 0.08);
    cairo_set_source(cr, edge.get());
    cairo_set_line_width(cr, 1.5);
    // Inset by half the 1.5 line width, and the radius shrunk to match, so the bevel stroke stays
    // inside the plate's edge.
    art::roundedRectangle(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius - 0.75);
    cairo_stroke(cr);
}

void drawOpening(cairo_t* cr, Box box, double radius, Glass glass) {
    // The lip: shaded above and left, lit below and right.
    const art::PatternPtr lip(cairo_pattern_create_linear(box.x, box.y, box.right(), box.bottom()));
    cairo_pattern_add_color_stop_rgb(lip.get(), 0, 0.05, 0.05, 0.055);
    cairo_pattern_add_color_stop_rgb(lip.get(), 1, 0.33, 0.34, 0.36);
    cairo_set_source(cr, lip.get());
    // The lip extends 3 pixels outside the box, and its radius grows by 3 so the corner curves
    // stay parallel.
    art::roundedRectangle(cr, box.x - 3, box.y - 3, box.w + 6, box.h + 6, radius + 3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, glass.r, glass.g, glass.b);
    // The glass overlaps the box by 1 pixel each side, leaving 2 pixels of lip showing.
    art::roundedRectangle(cr, box.x - 1, box.y - 1, box.w + 2, box.h + 2, radius);
    cairo_fill(cr);
}

void drawPushButton(cairo_t* cr, double cx, double cy, double w, double h) {
    const double x = cx - w / 2, y = cy - h / 2;
    cairo_set_source_rgb(cr, 0.045, 0.045, 0.05);
    // A dark surround 1.5 wider all round, then a cap shaded top to bottom, then a flat face inset
    // 2.5.
    art::roundedRectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3, 3.5);
    cairo_fill(cr);
    const art::PatternPtr cap(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgb(cap.get(), 0, 0.36, 0.37, 0.39);
    cairo_pattern_add_color_stop_rgb(cap.get(), 1, 0.17, 0.175, 0.185);
    cairo_set_source(cr, cap.get());
    art::roundedRectangle(cr, x, y, w, h, 2.5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.25, 0.255, 0.27);
    art::roundedRectangle(cr, x + 2.5, y + 2.5, w - 5, h - 5, 1.5);
    cairo_fill(cr);
}

}  // namespace panel_art
