/*
 * Draws instrument bezels from the panel parts. Each function lays a plate one margin round the
 * gauge box and cuts its glass or dial opening. It then adds screws through screwsAt, which places
 * up to four screws by corner bit and gives each its own slot angle.
 */
#include "tools/art/panel/bezels.h"

#include <cmath>

namespace panel_art {
namespace {

constexpr double kScrewRadius = 4;
constexpr int kButtonsPerSide = 5;
constexpr double kButtonLong = 26, kButtonShort = 14;

// Screw centres `inset` inside the corners of a rectangle, clockwise from
// the upper left.
void screwsAt(cairo_t* cr, double x, double y, double w, double h, double inset,
              unsigned skip = 0) {
    const double xs[] = {x + inset, x + w - inset, x + w - inset, x + inset};
    const double ys[] = {y + inset, y + inset, y + h - inset, y + h - inset};
    for (int i = 0; i < 4; ++i) {
        // Bit i of skip leaves out corner i; 25 + 40i turns each screw's slots differently.
        if (skip & (1u << i)) continue;
        drawScrew(cr, xs[i], ys[i], kScrewRadius, 25 + 40 * i);
    }
}

}  // namespace

void drawDisplayFrame(cairo_t* cr, Box display, int margin, Glass glass) {
    const double x = display.x - margin, y = display.y - margin;
    const double w = display.w + 2 * margin, h = display.h + 2 * margin;
    drawPlate(cr, x, y, w, h, margin);
    drawOpening(cr, display, 2, glass);
    // Screws need a margin of at least 10 (twice radius 4, plus 2) and sit centred in it: a margin
    // of 10 puts them 5 in from the corners.
    if (margin >= 2 * kScrewRadius + 2) screwsAt(cr, x, y, w, h, margin / 2.0);
}

void drawMfdBezel(cairo_t* cr, const MfdBezel& b) {
    drawPlate(cr, b.body.x, b.body.y, b.body.w, b.body.h, 12);
    drawOpening(cr, b.display, 3);
    // Five buttons spread over 5.5 steps of the glass and are centred by k = -2 to 2. For a
    // display 420 wide one step is about 76.4, so the buttons sit at the centre, ±76.4 and ±152.7.
    const double across = b.display.w / (kButtonsPerSide + 0.5);
    const double down = b.display.h / (kButtonsPerSide + 0.5);
    for (int i = 0; i < kButtonsPerSide; ++i) {
        const double k = i - (kButtonsPerSide - 1) / 2.0;
        const double x = b.display.centreX() + k * across;
        const double y = b.display.centreY() + k * down;
        drawPushButton(cr, x, b.topRow, kButtonLong, kButtonShort);
        drawPushButton(cr, x, b.bottomRow, kButtonLong, kButtonShort);
        // Column buttons are the row buttons turned: 14 wide, 26 tall.
        drawPushButton(cr, b.leftColumn, y, kButtonShort, kButtonLong);
        drawPushButton(cr, b.rightColumn, y, kButtonShort, kButtonLong);
    }
    screwsAt(cr, b.body.x, b.body.y, b.body.w, b.body.h, 10);
}

void drawRoundMount(cairo_t* cr, Box gauge, DialCase dial, int margin, unsigned freeCorners) {
    const double x = gauge.x - margin, y = gauge.y - margin;
    const double w = gauge.w + 2 * margin, h = gauge.h + 2 * margin;
    drawPlate(cr, x, y, w, h, 14);
    // The cut-out the case sits in: its shadow shows as a ring round it.
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.045);
    cairo_arc(cr, dial.cx, dial.cy, dial.radius + 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.30, 0.31, 0.33);
    cairo_set_line_width(cr, 1);
    // Cairo angles run clockwise on screen, so 0.15π to 0.85π draws a lit arc along the lower rim
    // of the cut-out.
    cairo_arc(cr, dial.cx, dial.cy, dial.radius + 3, M_PI * 0.15, M_PI * 0.85);
    cairo_stroke(cr);
    screwsAt(cr, x, y, w, h, 11, freeCorners);
}

}  // namespace panel_art
