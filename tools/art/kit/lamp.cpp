/*
 * Draws annunciator lamps and text windows as nested rounded rectangles: an outer bezel or bevel,
 * then an inner lens or glass. A lit lamp tints its lens with 18% of its colour and draws the
 * legend in full colour, while an unlit lamp uses the face black and dim grey.
 */
#include "tools/art/kit/lamp.h"

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/shapes.h"

namespace art {

void drawLamp(cairo_t* cr, int width, int height, const Lamp& lamp) {
    setColour(cr, kBezelGrey);
    roundedRectangle(cr, 0.5, 0.5, width - 1, height - 1, 4);
    cairo_fill(cr);
    const double inset = 4;
    const Rgb lens = lamp.lit
                         ? Rgb{lamp.colour.r * 0.18, lamp.colour.g * 0.18, lamp.colour.b * 0.18}
                         : kFaceBlack;
    setColour(cr, lens);
    roundedRectangle(cr, inset, inset, width - 2 * inset, height - 2 * inset, 2);
    cairo_fill(cr);

    const Rgb ink = lamp.lit ? lamp.colour : kDimGrey;
    setColour(cr, ink);
    const bool arrow = lamp.arrow != LampArrow::None;
    const double cx = width / 2.0;
    // With an arrow the legend moves down to 68% of the height, which leaves the band from 20% to
    // 42% for the triangle.
    const double textY = arrow ? height * 0.68 : height / 2.0;
    // The legend fits the lens width less 2 px, at no more than 30% of the height.
    useFittingFace(cr, Face::Legend, lamp.legend, height * 0.3, width - 2 * inset - 2);
    drawCentredText(cr, lamp.legend, cx, textY);
    if (arrow) {
        const double top = height * 0.2, bottom = height * 0.42, half = width * 0.16;
        const bool up = lamp.arrow == LampArrow::Up;
        // For Up the apex is at the top of the band and the base at the bottom; Down swaps them.
        cairo_move_to(cr, cx, up ? top : bottom);
        cairo_line_to(cr, cx + half, up ? bottom : top);
        cairo_line_to(cr, cx - half, up ? bottom : top);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void drawTextWindow(cairo_t* cr, int width, int height) {
    // Bevel: dark above and left, light below and right, as a recess is lit from above.
    const PatternPtr bevel(cairo_pattern_create_linear(0, 0, 0, height));
    cairo_pattern_add_color_stop_rgb(bevel.get(), 0, 0.08, 0.08, 0.09);
    cairo_pattern_add_color_stop_rgb(bevel.get(), 1, 0.40, 0.40, 0.42);
    cairo_set_source(cr, bevel.get());
    roundedRectangle(cr, 0, 0, width, height, 3);
    cairo_fill(cr);
    setColour(cr, kGlass);
    roundedRectangle(cr, 2, 2, width - 4, height - 4, 2);
    cairo_fill(cr);
}

}  // namespace art
