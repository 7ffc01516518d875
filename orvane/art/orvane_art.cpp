// orvane's pictures: the keypad and the button bar, dark grey panels with
// bevelled key caps exactly under their mouse areas, and the all-black (so
// fully see-through) backgrounds of the DED and the EFIS legends.
#include "orvane/orvane_layout.h"
#include "tools/art/art_piece.h"
#include "tools/art/kit/key_cap.h"

namespace {

using namespace orvane;

// A dark grey console panel with a subtle bevel: lit top and left edges,
// shaded bottom and right.
void drawPanel(cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.19, 0.20, 0.21);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.30, 0.31, 0.32);
    cairo_move_to(cr, 0.5, h - 0.5);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.09, 0.09, 0.10);
    cairo_move_to(cr, w - 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, 0.5, h - 0.5);
    cairo_stroke(cr);
}

void drawKeypad(cairo_t* cr, int w, int h) {
    drawPanel(cr, w, h);
    for (const KeySpec& k : kKeys)
        art::drawKeyCap(cr, k.box.x, k.box.y, k.box.w, k.box.h, {k.legend, k.subLegend});
}

void drawButtonBar(cairo_t* cr, int w, int h) {
    drawPanel(cr, w, h);
    for (const ButtonSpec& b : kButtons)
        art::drawKeyCap(cr, b.box.x, b.box.y, b.box.w, b.box.h, {b.legend, ""});
}

// Left black: the host draws nothing of these backgrounds.
void drawSeeThrough(cairo_t*, int, int) {}

#define ORVANE_PIECE(bitmap, name, fn) \
    ART_PIECE((bitmap).id, name, (bitmap).width, (bitmap).height, (bitmap).depth, fn)

ORVANE_PIECE(kKeypadBitmap, "keypad", drawKeypad);
ORVANE_PIECE(kDedBitmap, "ded_background", drawSeeThrough);
ORVANE_PIECE(kButtonBarBitmap, "button_bar", drawButtonBar);
ORVANE_PIECE(kEfisBitmap, "efis_background", drawSeeThrough);

}  // namespace
