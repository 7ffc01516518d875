/*
 * Cairo drawing routines that the analog instrument art pieces call to build faces, needles and
 * attitude balls. Angles run clockwise from straight up on the y-down surface, and helpers that
 * take a host::Point add 0.5 so shapes fall on pixel centres. Dial marks and numbers take their
 * radius and direction at a value from an art::DialFace that dialOf builds from a gauge's needle
 * table, so they land where the needle points. Backgrounds and masks share aircraftSymbolPath; the
 * mask draws it one pixel larger to cut a hole round the symbol the background paints.
 */
#include "analog/art/art_helpers.h"

#include <cmath>
#include <cstdio>

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"

namespace analog_art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Strokes along a direction `degrees` clockwise from straight up (sin for x, minus cos for y,
// since y grows downward) between radii inner and outer. Butt caps keep the ends exactly at those
// radii. At 90 degrees the line runs right from (cx + inner, cy).
void radial(cairo_t* cr, double cx, double cy, double degrees, double inner, double outer,
            double width) {
    const double a = degrees * kPi / 180.0, s = std::sin(a), c = -std::cos(a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, cx + inner * s, cy + inner * c);
    cairo_line_to(cr, cx + outer * s, cy + outer * c);
    cairo_stroke(cr);
}

}  // namespace

art::DialFace dialOf(host::Point pivot, const host::NeedlePoint* table, int count) {
    art::DialFace f;
    // Half a pixel moves integer pixel coordinates to pixel centres, so the face lines up with the
    // needle table's points.
    f.pivotX = pivot.x + 0.5;
    f.pivotY = pivot.y + 0.5;
    for (int i = 0; i < count; ++i)
        f.table.push_back({table[i].pt.x + 0.5, table[i].pt.y + 0.5, table[i].value});
    return f;
}

void drawMarks(cairo_t* cr, const art::DialFace& face, double from, double to, double step,
               double length, double width, double shift) {
    art::setColour(cr, art::kMarkWhite);
    // The 1e-9 slack keeps the last value when repeated addition of a step such as 0.2 lands just
    // above `to`.
    for (double v = from; v <= to + 1e-9; v += step) {
        const double r = art::dialRadius(face, v) + shift;
        radial(cr, face.pivotX, face.pivotY, art::dialDirection(face, v), r - length / 2,
               r + length / 2, width);
    }
}

void drawDialNumber(cairo_t* cr, const art::DialFace& face, double value, const char* text,
                    double inset, double size) {
    art::setColour(cr, art::kMarkWhite);
    art::useFace(cr, art::Face::Numeral, size);
    const double r = art::dialRadius(face, value) - inset;
    const double a = art::dialDirection(face, value) * kPi / 180.0;
    art::drawCentredText(cr, text, face.pivotX + r * std::sin(a), face.pivotY - r * std::cos(a));
}

void drawCase(cairo_t* cr, double cx, double cy, double radius) {
    // The bezel is a disc shaded lighter at the top and darker at the bottom; the face disc drawn
    // over it, 4 pixels smaller, leaves only a ring of it.
    const art::PatternPtr ring(cairo_pattern_create_linear(0, cy - radius, 0, cy + radius));
    cairo_pattern_add_color_stop_rgb(ring.get(), 0, 0.38, 0.38, 0.40);
    cairo_pattern_add_color_stop_rgb(ring.get(), 1, 0.12, 0.12, 0.13);
    cairo_set_source(cr, ring.get());
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    art::setColour(cr, art::kFaceBlack);
    cairo_arc(cr, cx, cy, radius - 4, 0, 2 * kPi);
    cairo_fill(cr);
}

void drawCaption(cairo_t* cr, const char* text, double cx, double cy, double size) {
    art::setColour(cr, art::kMarkWhite);
    art::useFace(cr, art::Face::Legend, size);
    art::drawCentredText(cr, text, cx, cy);
}

void drawPointer(cairo_t* cr, host::Point pivot, double tip, double tail, double width, bool right,
                 art::Rgb colour) {
    const double px = pivot.x + 0.5, py = pivot.y + 0.5;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // The outline is built pointing up (negative y): tip, shoulders 8 pixels below it, widest at
    // the pivot, tail 0.7 as wide. A quarter turn clockwise makes it point right.
    if (right) cairo_rotate(cr, kPi / 2);
    const double half = width / 2;
    art::setColour(cr, colour);
    cairo_move_to(cr, 0, -tip);
    cairo_line_to(cr, half * 0.6, -tip + 8);
    cairo_line_to(cr, half, 0);
    cairo_line_to(cr, half * 0.7, tail);
    cairo_line_to(cr, -half * 0.7, tail);
    cairo_line_to(cr, -half, 0);
    cairo_line_to(cr, -half * 0.6, -tip + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
    art::setColour(cr, art::kBezelGrey);
    cairo_arc(cr, 0, 0, std::fmax(2.0, half * 0.8), 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBallUnderlay(cairo_t* cr, double cx, double cy, double rx, double ry, double splitY,
                      art::Rgb sky, art::Rgb ground) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Restoring before the clip undoes only the scale; the ellipse path already built keeps its
    // shape.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_clip(cr);
    art::setColour(cr, sky);
    cairo_paint(cr);
    art::setColour(cr, ground);
    // Ground fills from splitY to one pixel past the ellipse's bottom; the clip trims it to the
    // ellipse.
    cairo_rectangle(cr, cx - rx, splitY, 2 * rx, cy + ry + 1 - splitY);
    cairo_fill(cr);
    // Clears every clip, including any the caller had set.
    cairo_reset_clip(cr);
}

void aircraftSymbolPath(cairo_t* cr, double cx, double cy, double span, double grow) {
    // Example, span 40 and grow 0: gap 12, bars 3 high, left wing from cx - 40 to cx - 12, right
    // from cx + 12 to cx + 40. Grow 1 adds a pixel on every side.
    const double bar = 3 + 2 * grow, gap = span * 0.3;
    cairo_rectangle(cr, cx - span - grow, cy - bar / 2, span - gap + 2 * grow, bar);
    cairo_rectangle(cr, cx + gap - grow, cy - bar / 2, span - gap + 2 * grow, bar);
    // Without a new sub-path the arc would be joined to the right wing by a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 2.5 + grow, 0, 2 * kPi);
}

void drawBankScale(cairo_t* cr, double cx, double cy, double inner, double outer) {
    art::setColour(cr, art::kMarkWhite);
    for (int a : {10, 20, 30, 45, 60}) {
        const bool major = a == 30 || a == 60;
        // Minor marks start halfway out: with inner 80 and outer 94 they run from 87 to 94.
        const double in = major ? inner : inner + (outer - inner) / 2;
        radial(cr, cx, cy, a, in, outer, major ? 2.5 : 1.5);
        radial(cr, cx, cy, -a, in, outer, major ? 2.5 : 1.5);
    }
    // The zero mark: a triangle pointing at the centre.
    cairo_move_to(cr, cx, cy - inner);
    cairo_line_to(cr, cx - 5, cy - outer);
    cairo_line_to(cr, cx + 5, cy - outer);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawBankPointer(cairo_t* cr, host::Point pivot, double inner, double outer, double width) {
    const double px = pivot.x + 0.5, py = pivot.y + 0.5;
    art::setColour(cr, art::kAmber);
    cairo_move_to(cr, px, py - outer);
    cairo_line_to(cr, px + width / 2, py - inner);
    cairo_line_to(cr, px - width / 2, py - inner);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawBall(cairo_t* cr, int width, int height, const Ball& b) {
    art::setColour(cr, b.sky);
    cairo_rectangle(cr, 0, 0, width, b.horizonY);
    cairo_fill(cr);
    art::setColour(cr, b.ground);
    cairo_rectangle(cr, 0, b.horizonY, width, height - b.horizonY);
    cairo_fill(cr);
    art::setColour(cr, art::kMarkWhite);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, b.horizonY);
    cairo_line_to(cr, width, b.horizonY);
    cairo_stroke(cr);
    art::useFace(cr, art::Face::Numeral, b.labelSize);
    // Rows every 5 degrees; 0 is the horizon line already drawn, and rows off the bitmap are
    // skipped. Positive pitch lies above: with horizonY 128, 10 degrees falls at y 114.
    for (int deg = -90; deg <= 90; deg += 5) {
        if (deg == 0) continue;
        const double y = b.horizonY - deg * analog::kPitchPixelsPerDegree;
        if (y < 0 || y > height) continue;
        const bool ten = deg % 10 == 0;
        const double w = ten ? b.longMark : b.shortMark;
        cairo_set_line_width(cr, ten ? 1.6 : 1.0);
        cairo_move_to(cr, b.horizonX - w / 2, y);
        cairo_line_to(cr, b.horizonX + w / 2, y);
        cairo_stroke(cr);
        // Negative multiples also give zero here, so labels come in pairs above and below; each
        // shows the absolute pitch beyond both ends of its mark.
        if (deg % b.labelEvery == 0) {
            char label[8];
            std::snprintf(label, sizeof label, "%d", std::abs(deg));
            const double gap = b.labelSize * 0.9;
            art::drawCentredText(cr, label, b.horizonX - w / 2 - gap, y);
            art::drawCentredText(cr, label, b.horizonX + w / 2 + gap, y);
        }
    }
}

void drawBallMask(cairo_t* cr, int width, int height, double sx, double sy, double span) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_save(cr);
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_scale(cr, width / 2.0, height / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Grow 1 makes the black cut-out a pixel larger on each side than the symbol the backgrounds
    // draw with grow 0.
    aircraftSymbolPath(cr, sx, sy, span, 1.0);
    cairo_fill(cr);
}

}  // namespace analog_art
