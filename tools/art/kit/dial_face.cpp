/*
 * Draws a dial face from a needle table of points with values, and works out where on the face a
 * value lies. locate finds the table interval that holds a value, and dialDirection and dialRadius
 * interpolate the points' angle and distance from the pivot within that interval. drawDialFace
 * uses both to place minor marks between the table points, and gives each point a major mark and a
 * number. locate needs the table sorted by rising value.
 */
#include "tools/art/kit/dial_face.h"

#include <cmath>
#include <cstdio>

#include "tools/art/cairo_handles.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

double directionOf(const DialFace& f, const DialPoint& p) {
    // atan2(dx, -dy) measures clockwise from up while y points down: a point straight right of the
    // pivot gives 90 and one straight below gives 180.
    return std::atan2(p.x - f.pivotX, f.pivotY - p.y) * 180.0 / kPi;
}

double radiusOf(const DialFace& f, const DialPoint& p) {
    return std::hypot(p.x - f.pivotX, p.y - f.pivotY);
}

// The pair index i with table[i].value <= value < table[i+1].value and the
// fraction between them; the ends clamp.
void locate(const DialFace& f, double value, size_t& i, double& t) {
    const auto& tb = f.table;
    // Values outside the table clamp to its end points with t = 0, so the callers never read past
    // them.
    if (value <= tb.front().value) {
        i = 0, t = 0;
        return;
    }
    if (value >= tb.back().value) {
        i = tb.size() - 1, t = 0;
        return;
    }
    // A linear scan to the last point whose value is not above the given one; the two checks above
    // keep i + 1 in range.
    for (i = 0; i + 1 < tb.size() && value >= tb[i + 1].value; ++i) {
    }
    t = (value - tb[i].value) / (tb[i + 1].value - tb[i].value);
}

void radialLine(cairo_t* cr, const DialFace& f, double degrees, double inner, double outer,
                double width) {
    const double a = degrees * kPi / 180.0;
    // The cosine is negated because y points down, so that 0 degrees points up, as in directionOf.
    const double s = std::sin(a), c = -std::cos(a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, f.pivotX + inner * s, f.pivotY + inner * c);
    cairo_line_to(cr, f.pivotX + outer * s, f.pivotY + outer * c);
    cairo_stroke(cr);
}

}  // namespace

double dialDirection(const DialFace& face, double value) {
    if (face.table.empty()) return 0;
    size_t i = 0;
    double t = 0;
    locate(face, value, i, t);
    const double a = directionOf(face, face.table[i]);
    if (t == 0) return a;
    // Takes the short way round: from 170 to -170 the difference is -340, which wraps to 20, so
    // the direction passes through 180.
    double delta = directionOf(face, face.table[i + 1]) - a;
    while (delta > 180) delta -= 360;
    while (delta <= -180) delta += 360;
    return a + t * delta;
}

double dialRadius(const DialFace& face, double value) {
    if (face.table.empty()) return 0;
    size_t i = 0;
    double t = 0;
    locate(face, value, i, t);
    const double r = radiusOf(face, face.table[i]);
    return t == 0 ? r : r + t * (radiusOf(face, face.table[i + 1]) - r);
}

void drawDialFace(cairo_t* cr, const DialFace& face) {
    if (face.faceRadius > 0) {
        // Bezel ring, lighter at the top as if lit from above, round a matte face.
        const double r = face.faceRadius;
        const PatternPtr ring(cairo_pattern_create_linear(0, face.pivotY - r, 0, face.pivotY + r));
        // The ring is lighter at the top and darker at the bottom.
        cairo_pattern_add_color_stop_rgb(ring.get(), 0, 0.36, 0.36, 0.38);
        cairo_pattern_add_color_stop_rgb(ring.get(), 1, 0.12, 0.12, 0.13);
        cairo_set_source(cr, ring.get());
        cairo_arc(cr, face.pivotX, face.pivotY, r, 0, 2 * kPi);
        cairo_fill(cr);
        setColour(cr, kFaceBlack);
        // Three pixels smaller than the ring, which leaves a 3 px bezel.
        cairo_arc(cr, face.pivotX, face.pivotY, r - 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    setColour(cr, kMarkWhite);
    for (size_t i = 0; i + 1 < face.table.size() && face.minorStep > 0; ++i) {
        const double from = face.table[i].value, to = face.table[i + 1].value;
        // The 1e-9 keeps rounding error from putting a minor mark on the next major mark: from 0
        // to 10 with minorStep 2 the marks fall at 2, 4, 6 and 8.
        for (int k = 1; from + k * face.minorStep < to - 1e-9; ++k) {
            const double v = from + k * face.minorStep;
            const double r = dialRadius(face, v);
            radialLine(cr, face, dialDirection(face, v), r - face.minorLength / 2,
                       r + face.minorLength / 2, face.minorWidth);
        }
    }
    useFace(cr, Face::Numeral, face.labelSize);
    for (const DialPoint& p : face.table) {
        const double a = directionOf(face, p), r = radiusOf(face, p);
        radialLine(cr, face, a, r - face.majorLength / 2, r + face.majorLength / 2,
                   face.majorWidth);
        char label[32];
        // %g drops trailing zeros, so a value of 30 shows as 30 and 2.5 as 2.5.
        std::snprintf(label, sizeof label, "%g", p.value * face.labelScale);
        // The number's centre sits labelInset inside the inner end of the major mark.
        const double lr = r - face.majorLength / 2 - face.labelInset;
        const double rad = a * kPi / 180.0;
        drawCentredText(cr, label, face.pivotX + lr * std::sin(rad),
                        face.pivotY - lr * std::cos(rad));
    }
}

}  // namespace art
