/*
 * Sets the font faces and rendering options for art text, and places text by its ink box rather
 * than its advance, so a label centres on what is actually drawn. useFittingFace measures through
 * the same context it configures, so the face, size and options already set there decide the fit.
 */
#include "tools/art/kit/art_text.h"

#include <memory>

namespace art {

void applyTextOptions(cairo_t* cr) {
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), &cairo_font_options_destroy);
    // Fixed options instead of the surface's defaults, so the rendering does not change with the
    // machine's font settings.
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options.get(), CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options.get());
}

void useFace(cairo_t* cr, Face face, double pixelSize) {
    switch (face) {
        case Face::Legend:
            cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
        case Face::Numeral:
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
        case Face::Digit:
            cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_BOLD);
            break;
    }
    cairo_set_font_size(cr, pixelSize);
}

void useFittingFace(cairo_t* cr, Face face, const char* text, double maxSize, double width) {
    double size = maxSize;
    useFace(cr, face, size);
    // Shrinks in half-pixel steps: from maxSize 12 a text that is too wide tries 11.5, 11 and so
    // on, and stops at 5 even if the text still overflows.
    while (size > 5 && textInkWidth(cr, text) > width) {
        size -= 0.5;
        useFace(cr, face, size);
    }
}

void drawCentredText(cairo_t* cr, const char* text, double cx, double cy) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Subtracting the bearings moves the ink box, not the text origin, onto the point: a width of
    // 20 with an x_bearing of 1 at cx 50 starts at 39.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_show_text(cr, text);
    // Clears the current point that show_text leaves behind, so a later path does not start from
    // it.
    cairo_new_path(cr);
}

double textInkWidth(cairo_t* cr, const char* text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.width;
}

}  // namespace art
