/*
 * Draws a guarded toggle switch that fills the surface. It has a dark plate with the on label at
 * the top and the off label at the bottom, and two guard rails down the sides, which may be
 * striped amber and black. A metal nut sits in the centre, with a chrome lever reaching up when on
 * and down when off. Every size derives from the surface size.
 */
#include "tools/art/kit/toggle_switch.h"

#include <algorithm>
#include <cmath>

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"
#include "tools/art/kit/shapes.h"

namespace art {
namespace {

void guardRail(cairo_t* cr, double x, double y, double w, double h, bool stripes) {
    setColour(cr, kBezelGrey);
    // A radius of half the rail width rounds its ends fully.
    roundedRectangle(cr, x, y, w, h, w / 2);
    cairo_fill(cr);
    if (!stripes) return;
    cairo_save(cr);
    // The clip lies half a pixel inside the rail, which leaves a grey edge around the stripes.
    roundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, w / 2);
    cairo_clip(cr);
    setColour(cr, kAmber);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.06);
    cairo_set_line_width(cr, w * 0.5);
    // Diagonal strokes every 1.4 rail widths, starting one width above the rail and ending one
    // below, so the slanted stripes also cover its ends.
    for (double s = y - w; s < y + h + w; s += w * 1.4) {
        cairo_move_to(cr, x - 1, s + w);
        cairo_line_to(cr, x + w + 1, s);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void drawGuardedToggle(cairo_t* cr, int width, int height, const ToggleSwitch& sw) {
    setColour(cr, kFaceBlack);
    roundedRectangle(cr, 0.5, 0.5, width - 1, height - 1, 3);
    cairo_fill(cr);

    // A height of 60 gives 9.6 px labels; a height of 100 is clamped to 11.
    const double labelSize = std::clamp(height * 0.16, 6.0, 11.0);
    const double cx = width / 2.0, cy = height / 2.0;
    setColour(cr, kMarkWhite);
    useFace(cr, Face::Legend, labelSize);
    drawCentredText(cr, sw.onLabel, cx, labelSize * 0.75 + 1);
    drawCentredText(cr, sw.offLabel, cx, height - labelSize * 0.75 - 1);

    const double railW = std::max(3.0, width * 0.14);
    // The rails run between the label bands, 1.6 label sizes in from the top and from the bottom.
    const double railTop = labelSize * 1.6, railH = height - 2 * railTop;
    guardRail(cr, 1.5, railTop, railW, railH, sw.guardStripes);
    guardRail(cr, width - 1.5 - railW, railTop, railW, railH, sw.guardStripes);

    // Nut, then the lever from it towards its position, lit from the left.
    const double nut = std::min(width, height) * 0.16;
    const PatternPtr metal(
        cairo_pattern_create_radial(cx - nut * 0.4, cy - nut * 0.4, nut * 0.2, cx, cy, nut * 1.2));
    cairo_pattern_add_color_stop_rgb(metal.get(), 0, 0.85, 0.85, 0.87);
    cairo_pattern_add_color_stop_rgb(metal.get(), 1, 0.30, 0.30, 0.32);
    cairo_set_source(cr, metal.get());
    cairo_arc(cr, cx, cy, nut, 0, 2 * M_PI);
    cairo_fill(cr);

    // The lever's end stops 1 px short of half the rail length, so its knob centre stays within
    // the rails' span.
    const double reach = railH / 2 - 1;
    const double end = sw.on ? cy - reach : cy + reach;
    const double leverW = nut * 0.9;
    const PatternPtr chrome(cairo_pattern_create_linear(cx - leverW, 0, cx + leverW, 0));
    cairo_pattern_add_color_stop_rgb(chrome.get(), 0, 0.55, 0.55, 0.57);
    cairo_pattern_add_color_stop_rgb(chrome.get(), 0.35, 0.96, 0.96, 0.97);
    cairo_pattern_add_color_stop_rgb(chrome.get(), 1, 0.35, 0.35, 0.37);
    cairo_set_source(cr, chrome.get());
    // The lever widens from 0.45 to 0.6 of leverW along its length and ends in a round knob.
    cairo_move_to(cr, cx - leverW * 0.45, cy);
    cairo_line_to(cr, cx - leverW * 0.6, end);
    cairo_line_to(cr, cx + leverW * 0.6, end);
    cairo_line_to(cr, cx + leverW * 0.45, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, end, leverW * 0.65, 0, 2 * M_PI);
    cairo_fill(cr);
}

}  // namespace art
