/*
 * Turns a Pen into cairo stroke state and strokes path figures, drawing filled arrow heads for
 * anchor caps. strokeFigures sets the width, miter limit, cap, join and dashes (scaled by the
 * width), then cuts anchored ends of open figures back to each head's base. It strokes the figures
 * through ClippedShapes and fills the collected triangles afterwards with dashing off. The other
 * three functions supply the device width, the world stroke width and the bounds margin that
 * callers use around it.
 */
#include "platform/gfx/detail/pen_stroke.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gfx/detail/cairo_path.h"
#include "platform/gfx/detail/clipped_shapes.h"

namespace platform::gfx::detail {
namespace {

constexpr float kArrowHalfWidth = 2.0f;
// Head length per unit of width; with a half-width of 2, the base is 4 wide and the triangle is
// equilateral.
constexpr float kArrowLength = 3.4641016f;  // equilateral: 4 * sqrt(3) / 2
constexpr double kMiterLimit = 10.0;

// If the end cap is an arrow the start cap decides; if both are arrows the stroke uses butt caps.
// A Round start with an arrow end strokes both ends round.
cairo_line_cap_t cairoCap(const Pen& pen) {
    // One cap for the whole stroke: the end that is not an arrow decides.
    LineCap cap = pen.endCap() == LineCap::ArrowAnchor ? pen.startCap() : pen.endCap();
    if (cap == LineCap::ArrowAnchor) cap = LineCap::Flat;
    return cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
           : cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                    : CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(const Pen& pen) {
    return pen.lineJoin() == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
           : pen.lineJoin() == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_MITER;
}

using Head = std::array<PointF, 3>;

// Cuts the figure back to the head's base at one end and returns the head.
void anchor(PathFigure& fig, bool atEnd, float width, std::vector<Head>* heads) {
    const size_t n = fig.points.size();
    if (n < 2) return;
    const size_t tip = atEnd ? n - 1 : 0;
    PointF p = fig.points[tip];
    PointF q = p;
    // Skips points repeated at the tip to find the last real direction; if all points coincide,
    // len is 0 and no head is made.
    for (size_t k = 1; k < n && q == p; ++k) q = fig.points[atEnd ? n - 1 - k : k];
    const double dx = p.x - q.x, dy = p.y - q.y, len = std::hypot(dx, dy);
    if (len == 0) return;
    const double ux = dx / len, uy = dy / len;
    // Capped at the segment length so the base never passes the previous distinct point; width 1
    // gives a head 3.46 long and 2 wide on each side.
    const double hl = std::min<double>(kArrowLength * width, len);
    const double hw = kArrowHalfWidth * width;
    const PointF base{float(p.x - ux * hl), float(p.y - uy * hl)};
    // The two base corners lie along the perpendicular (-uy, ux), one on each side.
    heads->push_back({p, PointF{float(base.x - uy * hw), float(base.y + ux * hw)},
                      PointF{float(base.x + uy * hw), float(base.y - ux * hw)}});
    fig.points[tip] = base;
}

}  // namespace

// Pixel and Display pens are already in device units; other units scale by the transform's factor.
float penDeviceWidth(const Pen& pen, float scale) {
    const bool pixels = pen.unit() == Unit::Pixel || pen.unit() == Unit::Display;
    return pixels ? pen.width() : pen.width() * scale;
}

float strokeWidth(const Pen& pen, float scale) {
    float w = penDeviceWidth(pen, scale) / scale;
    // At least one device pixel: 0.2 world units at scale 2 is 0.4 pixels, so it becomes 0.5 world
    // units.
    if (w * scale < 1.0f) w = 1.0f / scale;
    return w;
}

float strokeMargin(float width, float scale) {
    // Covers a miter at the limit, an arrow head and two extra pixels: a 2-pixel width gives 10 +
    // 6.93 + 2 = 18.93.
    return float(width * scale * kMiterLimit / 2 + width * scale * kArrowLength + 2);
}

void strokeFigures(cairo_t* cr, const Pen& pen, std::vector<PathFigure> figures, float width) {
    cairo_set_line_width(cr, width);
    cairo_set_miter_limit(cr, kMiterLimit);
    cairo_set_line_cap(cr, cairoCap(pen));
    cairo_set_line_join(cr, cairoJoin(pen));
    std::vector<double> dashes;
    for (float d : pen.dashPattern()) dashes.push_back(double(d) * width);
    // Dash lengths and offset are multiples of the width; an empty pattern turns dashing off.
    cairo_set_dash(cr, dashes.data(), int(dashes.size()), double(pen.dashOffset()) * width);

    std::vector<Head> heads;
    for (PathFigure& fig : figures) {
        // Closed figures have no ends and get no heads.
        if (fig.closed) continue;
        if (pen.endCap() == LineCap::ArrowAnchor) anchor(fig, true, width, &heads);
        if (pen.startCap() == LineCap::ArrowAnchor) anchor(fig, false, width, &heads);
    }
    addFigures(cr, figures);
    ClippedShapes::strokePath(cr);
    // Dashing is switched off so the heads fill solid, and the winding rule fills overlapping
    // heads without holes.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const Head& h : heads) {
        cairo_move_to(cr, h[0].x, h[0].y);
        cairo_line_to(cr, h[1].x, h[1].y);
        cairo_line_to(cr, h[2].x, h[2].y);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (!heads.empty()) ClippedShapes::fillPath(cr);
}

}  // namespace platform::gfx::detail
