/*
 * Converts matrices, path figures and region leaves into calls on a cairo context, appending to
 * its current path.
 */
#include "platform/gfx/detail/cairo_path.h"

namespace platform::gfx::detail {

cairo_matrix_t toCairo(const Matrix& m) {
    const auto e = m.elements();
    cairo_matrix_t c;
    // The six elements are passed in cairo's argument order: xx, yx, xy, yy, x0, y0.
    cairo_matrix_init(&c, e[0], e[1], e[2], e[3], e[4], e[5]);
    return c;
}

void addFigures(cairo_t* cr, const std::vector<PathFigure>& figures) {
    for (const PathFigure& f : figures) {
        if (f.points.empty()) continue;
        cairo_move_to(cr, f.points[0].x, f.points[0].y);
        for (size_t i = 1; i < f.points.size(); ++i) {
            // A Bezier point starts a run of three points, two controls and an end; a run cut
            // short is drawn as lines. Four points with the second one Bezier give one curve
            // through points 1 to 3.
            if (f.types[i] == PathPointType::Bezier && i + 2 < f.points.size()) {
                cairo_curve_to(cr, f.points[i].x, f.points[i].y, f.points[i + 1].x,
                               f.points[i + 1].y, f.points[i + 2].x, f.points[i + 2].y);
                i += 2;
            } else {
                cairo_line_to(cr, f.points[i].x, f.points[i].y);
            }
        }
        if (f.closed) cairo_close_path(cr);
    }
}

void addRegionPath(cairo_t* cr, const RegionNode& leaf) {
    if (leaf.type == RegionNode::Type::Rect) {
        cairo_rectangle(cr, leaf.rect.x, leaf.rect.y, leaf.rect.width, leaf.rect.height);
        // The fill rule is context state, so it is set for each leaf just before the caller fills
        // or clips.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {
        addFigures(cr, leaf.path.figures());
        cairo_set_fill_rule(cr, leaf.path.fillMode() == FillMode::Alternate
                                    ? CAIRO_FILL_RULE_EVEN_ODD
                                    : CAIRO_FILL_RULE_WINDING);
    }
}

}  // namespace platform::gfx::detail
