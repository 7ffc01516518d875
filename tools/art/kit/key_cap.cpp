/*
 * Draws a raised key cap clipped to its box: a dark outline, a vertical gradient for the sides,
 * then an inner face set slightly above centre. One or two legend lines follow, each shrunk to the
 * width of the face.
 */
#include "tools/art/kit/key_cap.h"

#include <algorithm>

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"
#include "tools/art/kit/shapes.h"

namespace art {
void drawKeyCap(cairo_t* cr, double x, double y, double w, double h, const KeyCap& cap) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps the outline and the legends inside the box, so neighbouring caps cannot draw
    // over each other.
    cairo_clip(cr);
    // Shadow ring, then the cap's sides lit from above, then its face.
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.045);
    roundedRectangle(cr, x, y, w, h, 3);
    cairo_fill(cr);
    const PatternPtr sides(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgb(sides.get(), 0, 0.42, 0.42, 0.44);
    cairo_pattern_add_color_stop_rgb(sides.get(), 1, 0.14, 0.14, 0.15);
    cairo_set_source(cr, sides.get());
    roundedRectangle(cr, x + 1, y + 1, w - 2, h - 2, 3);
    cairo_fill(cr);
    // The face inset is a tenth of the shorter side but at least 2 px: a 40x30 cap gets 3.
    const double inset = std::max(2.0, std::min(w, h) * 0.1);
    const PatternPtr top(cairo_pattern_create_linear(0, y + inset, 0, y + h - inset));
    cairo_pattern_add_color_stop_rgb(top.get(), 0, 0.27, 0.27, 0.29);
    cairo_pattern_add_color_stop_rgb(top.get(), 1, 0.20, 0.20, 0.22);
    cairo_set_source(cr, top.get());
    // The top gap is 0.8 of the inset, so the face sits a little above centre.
    roundedRectangle(cr, x + inset, y + inset * 0.8, w - 2 * inset, h - 2 * inset, 2);
    cairo_fill(cr);

    setColour(cr, kMarkWhite);
    const double textWidth = w - 2 * inset - 2;
    const double cx = x + w / 2;
    const double faceTop = y + inset * 0.8, faceHeight = h - 2 * inset;
    // An empty sub-legend gives one line centred on the face; otherwise a smaller main line sits
    // near the top with a larger second line below it.
    if (*cap.subLegend == '\0') {
        useFittingFace(cr, Face::Legend, cap.legend, faceHeight * 0.45, textWidth);
        drawCentredText(cr, cap.legend, cx, faceTop + faceHeight / 2);
    } else {
        useFittingFace(cr, Face::Legend, cap.legend, faceHeight * 0.30, textWidth);
        drawCentredText(cr, cap.legend, cx, faceTop + faceHeight * 0.28);
        useFittingFace(cr, Face::Legend, cap.subLegend, faceHeight * 0.42, textWidth);
        drawCentredText(cr, cap.subLegend, cx, faceTop + faceHeight * 0.70);
    }
    // The restore also removes the clip.
    cairo_restore(cr);
}

}  // namespace art
