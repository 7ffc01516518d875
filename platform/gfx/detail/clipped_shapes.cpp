#include "platform/gfx/detail/clipped_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/gfx/detail/cairo_path.h"

namespace platform::gfx::detail {
namespace {

const cairo_user_data_key_t kLoanKey{};

// An A8 surface over the device pixels of e: drawn on in device
// coordinates, its rows start at e's corner.
SurfacePtr deviceA8(const IntRect& e) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_A8, e.x1 - e.x0, e.y1 - e.y0));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_set_device_offset(s.get(), -e.x0, -e.y0);
    return s;
}

void copyStrokeStyle(cairo_t* from, cairo_t* to) {
    cairo_set_line_width(to, cairo_get_line_width(from));
    cairo_set_line_cap(to, cairo_get_line_cap(from));
    cairo_set_line_join(to, cairo_get_line_join(from));
    cairo_set_miter_limit(to, cairo_get_miter_limit(from));
    const int n = cairo_get_dash_count(from);
    std::vector<double> dashes(size_t(n > 0 ? n : 0));
    double offset = 0;
    if (n > 0) cairo_get_dash(from, dashes.data(), &offset);
    cairo_set_dash(to, dashes.data(), n, offset);
}

// Device pixels the stroke or fill of path (in device space) may touch:
// its points' box grown by the widest a stroke reaches past them (a miter
// only where segments join), plus the edge pixels.
IntRect shapeBounds(cairo_t* cr, const cairo_path_t& path, bool stroke) {
    double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
    bool joins = false;
    int segments = 0;
    for (int k = 0; k < path.num_data; k += path.data[k].header.length) {
        const cairo_path_data_t& d = path.data[k];
        if (d.header.type == CAIRO_PATH_MOVE_TO) segments = 0;
        if (d.header.type == CAIRO_PATH_LINE_TO || d.header.type == CAIRO_PATH_CURVE_TO)
            joins = joins || ++segments > 1;
        if (d.header.type == CAIRO_PATH_CLOSE_PATH) joins = true;
        for (int p = 1; p < d.header.length; ++p) {
            const double x = path.data[k + p].point.x, y = path.data[k + p].point.y;
            lx = std::min(lx, x), hx = std::max(hx, x);
            ly = std::min(ly, y), hy = std::max(hy, y);
        }
    }
    if (lx > hx) return {};
    double margin = 2;
    if (stroke) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const double scale = std::sqrt(m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy);
        double reach = std::sqrt(2.0);
        if (joins && cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER)
            reach = std::max(reach, cairo_get_miter_limit(cr));
        margin += cairo_get_line_width(cr) / 2 * reach * scale;
    }
    return toIntRect({float(lx - margin), float(ly - margin), float(hx - lx + 2 * margin),
                      float(hy - ly + 2 * margin)});
}

// Every segment of the device path (closing ones too, and for a fill the
// implied close of each open figure) runs along x or y.
bool rectilinear(const cairo_path_t& path, bool fill) {
    double sx = 0, sy = 0, cx = 0, cy = 0;
    bool open = false;
    auto along = [&](double x, double y) { return x == cx || y == cy; };
    for (int k = 0; k < path.num_data; k += path.data[k].header.length) {
        const cairo_path_data_t& d = path.data[k];
        switch (d.header.type) {
            case CAIRO_PATH_MOVE_TO:
                if (fill && open && !along(sx, sy)) return false;
                sx = cx = path.data[k + 1].point.x;
                sy = cy = path.data[k + 1].point.y;
                open = false;
                break;
            case CAIRO_PATH_LINE_TO: {
                const double x = path.data[k + 1].point.x, y = path.data[k + 1].point.y;
                if (!along(x, y)) return false;
                cx = x, cy = y;
                open = true;
                break;
            }
            case CAIRO_PATH_CURVE_TO:
                return false;
            case CAIRO_PATH_CLOSE_PATH:
                if (!along(sx, sy)) return false;
                cx = sx, cy = sy;
                open = false;
                break;
        }
    }
    return !(fill && open && !along(sx, sy));
}

// Whether cairo draws this call as boxes: a fill along the axes, or such a
// stroke with mitred joins, flat or square caps and no turn. Boxes under a
// path clip are drawn as the clip's own outline, not through a mask.
bool drawnAsBoxes(cairo_t* cr, const cairo_path_t& path, bool stroke) {
    if (!rectilinear(path, !stroke)) return false;
    if (!stroke) return true;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const cairo_line_cap_t cap = cairo_get_line_cap(cr);
    return cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER &&
           cairo_get_miter_limit(cr) >= M_SQRT2 &&
           (cap == CAIRO_LINE_CAP_BUTT || cap == CAIRO_LINE_CAP_SQUARE) && m.xy == 0 && m.yx == 0;
}

// d &= c over n bytes, eight at a time.
void cutBy(uint8_t* d, const uint8_t* c, int n) {
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        uint64_t a = 0, b = 0;
        std::memcpy(&a, d + x, 8);
        std::memcpy(&b, c + x, 8);
        a &= b;
        std::memcpy(d + x, &a, 8);
    }
    for (; x < n; ++x) d[x] &= c[x];
}

}  // namespace

void clipToLeaves(cairo_t* cr, const std::vector<const RegionNode*>& leaves) {
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const RegionNode* leaf : leaves) {
        cairo_new_path(cr);
        addRegionPath(cr, *leaf);
        cairo_clip(cr);
    }
}

std::unique_ptr<ClippedShapes> ClippedShapes::forClip(
    cairo_t* cr, unsigned generation, const std::vector<const RegionNode*>& leaves) {
    std::unique_ptr<ClippedShapes> s(new ClippedShapes);
    s->generation_ = generation;
    for (const RegionNode* leaf : leaves) s->leaves_.push_back(*leaf);
    // A clip cairo can list as rectangles is whole-pixel boxes, which it
    // handles without a mask.
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    const cairo_status_t listed = list->status;
    cairo_rectangle_list_destroy(list);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const IntRect e = toIntRect({float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
    s->failed_ = listed != CAIRO_STATUS_CLIP_NOT_REPRESENTABLE || e.empty() || e.x0 != x0 ||
                 e.y0 != y0 || e.x1 != x1 || e.y1 != y1;
    if (s->failed_) return s;
    s->extents_ = e;
    s->target_.reset(cairo_surface_reference(cairo_get_target(cr)));
    return s;
}

bool ClippedShapes::sameClip(unsigned generation,
                             const std::vector<const RegionNode*>& leaves) const {
    return generation == generation_ && leaves.size() == leaves_.size() &&
           std::equal(leaves.begin(), leaves.end(), leaves_.begin(),
                      [](const RegionNode* a, const RegionNode& b) {
                          return a->type == b.type && a->rect == b.rect &&
                                 a->path.fillMode() == b.path.fillMode() &&
                                 a->path.figures() == b.path.figures();
                      });
}

bool ClippedShapes::ready() {
    if (clip_ != nullptr) return true;
    // A clip used once is left to cairo: rendering it would cost more than
    // the one call saves. Displays set the same clips frame after frame.
    if (failed_ || ++calls_ < 2) return false;
    failed_ = !build();
    return !failed_;
}

bool ClippedShapes::build() {
    const IntRect& e = extents_;
    SurfacePtr clip = deviceA8(e);
    shape_ = deviceA8(e);
    if (clip == nullptr || shape_ == nullptr) return false;

    // The clip's pixels as cairo cuts a call's mask with them: a shape
    // just wider than the extents (slanted, so that it is drawn the way such
    // calls are) covers every pixel.
    {
        std::vector<const RegionNode*> leaves;
        for (const RegionNode& leaf : leaves_) leaves.push_back(&leaf);
        const ContextPtr c(cairo_create(clip.get()));
        clipToLeaves(c.get(), leaves);
        cairo_set_antialias(c.get(), CAIRO_ANTIALIAS_DEFAULT);
        cairo_set_source_rgb(c.get(), 1, 1, 1);
        cairo_move_to(c.get(), e.x0 - 2, e.y0 - 2);
        cairo_line_to(c.get(), e.x1 + 2, e.y0 - 3);
        cairo_line_to(c.get(), e.x1 + 3, e.y1 + 2);
        cairo_line_to(c.get(), e.x0 - 2, e.y1 + 3);
        cairo_close_path(c.get());
        cairo_fill(c.get());
        if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS) return false;
    }
    cairo_surface_flush(clip.get());
    clipRows_ = cairo_image_surface_get_data(clip.get());
    shapeRows_ = cairo_image_surface_get_data(shape_.get());
    stride_ = cairo_image_surface_get_stride(shape_.get());
    // Each row's longest run of pixels let through: calls within it need
    // no cut there.
    inside_.resize(size_t(e.y1 - e.y0));
    for (int y = e.y0; y < e.y1; ++y) {
        const uint8_t* c = at(clipRows_, e.x0, y);
        Run best, run;
        for (int x = e.x0; x <= e.x1; ++x) {
            if (x < e.x1 && c[x - e.x0] != 0) {
                if (run.x1 != x) run.x0 = x;
                run.x1 = x + 1;
            } else if (run.x1 - run.x0 > best.x1 - best.x0) {
                best = run;
            }
        }
        inside_[size_t(y - e.y0)] = best;
    }

    shapeCr_.reset(cairo_create(shape_.get()));
    maskCr_.reset(cairo_create(target_.get()));
    if (cairo_status(shapeCr_.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_status(maskCr_.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_set_operator(shapeCr_.get(), CAIRO_OPERATOR_ADD);
    cairo_set_source_rgb(shapeCr_.get(), 1, 1, 1);
    clip_ = std::move(clip);
    return true;
}

ClippedShapes* ClippedShapesCache::get(cairo_t* cr, unsigned generation,
                                       const std::vector<const RegionNode*>& leaves) {
    // Entries of an earlier context hold its surface: dropped with it.
    entries_.remove_if([&](const auto& e) { return e->generation() != generation; });
    auto hit = std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& e) { return e->sameClip(generation, leaves); });
    if (hit == entries_.end()) {
        if (entries_.size() == kEntries) entries_.pop_back();
        entries_.push_front(ClippedShapes::forClip(cr, generation, leaves));
    } else {
        entries_.splice(entries_.begin(), entries_, hit);
    }
    ClippedShapes* s = entries_.front().get();
    return s->viable() ? s : nullptr;
}

void ClippedShapes::lend(cairo_t* cr, const IntRect& area) {
    window_ = area.intersect(extents_);
    cairo_set_user_data(cr, &kLoanKey, this, nullptr);
}

void ClippedShapes::endLoan(cairo_t* cr) { cairo_set_user_data(cr, &kLoanKey, nullptr, nullptr); }

void ClippedShapes::strokePath(cairo_t* cr) {
    auto* s = static_cast<ClippedShapes*>(cairo_get_user_data(cr, &kLoanKey));
    if (s == nullptr || !s->draw(cr, true)) cairo_stroke(cr);
}

void ClippedShapes::fillPath(cairo_t* cr) {
    auto* s = static_cast<ClippedShapes*>(cairo_get_user_data(cr, &kLoanKey));
    if (s == nullptr || !s->draw(cr, false)) cairo_fill(cr);
}

void ClippedShapes::showText(cairo_t* cr, const char* utf8) {
    auto* s = static_cast<ClippedShapes*>(cairo_get_user_data(cr, &kLoanKey));
    if (s == nullptr || !s->drawText(cr, utf8)) cairo_show_text(cr, utf8);
    cairo_new_path(cr);
}

bool ClippedShapes::usable(cairo_t* cr) {
    // Other operators and sources are composited otherwise.
    return cairo_get_operator(cr) == CAIRO_OPERATOR_OVER &&
           cairo_pattern_get_type(cairo_get_source(cr)) == CAIRO_PATTERN_TYPE_SOLID;
}

IntRect ClippedShapes::clearWindow(IntRect w) {
    // Mask rows start on four bytes, as the compositor wants them.
    w.x0 -= (w.x0 - extents_.x0) & 3;
    cairo_surface_flush(shape_.get());
    for (int y = w.y0; y < w.y1; ++y) std::memset(at(shapeRows_, w.x0, y), 0, size_t(w.x1 - w.x0));
    cairo_surface_mark_dirty(shape_.get());
    return w;
}

void ClippedShapes::cutAndComposite(cairo_t* cr, const IntRect& w) {
    // The clip cuts the coverage: its pixels are all or nothing.
    cairo_surface_flush(shape_.get());
    for (int y = w.y0; y < w.y1; ++y) {
        const Run& in = inside_[size_t(y - extents_.y0)];
        if (w.x0 >= in.x0 && w.x1 <= in.x1) continue;
        cutBy(at(shapeRows_, w.x0, y), at(clipRows_, w.x0, y), w.x1 - w.x0);
    }
    cairo_surface_mark_dirty(shape_.get());

    const SurfacePtr window(cairo_image_surface_create_for_data(
        at(shapeRows_, w.x0, w.y0), CAIRO_FORMAT_A8, w.x1 - w.x0, w.y1 - w.y0, stride_));
    const PatternPtr mask(cairo_pattern_create_for_surface(window.get()));
    cairo_matrix_t place;
    cairo_matrix_init_translate(&place, -w.x0, -w.y0);
    cairo_pattern_set_matrix(mask.get(), &place);
    cairo_pattern_set_filter(mask.get(), CAIRO_FILTER_NEAREST);
    cairo_t* mc = maskCr_.get();
    cairo_set_source(mc, cairo_get_source(cr));
    cairo_mask(mc, mask.get());
    cairo_set_source_rgb(mc, 0, 0, 0);
}

bool ClippedShapes::draw(cairo_t* cr, bool stroke) {
    // Aliased calls meet the aliased clip as polygons in cairo, without a
    // mask.
    if (cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE || !usable(cr) || !ready()) return false;

    // The path as cairo holds it: in device space, on its fixed-point grid.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    const CairoPathPtr path(cairo_copy_path(cr));
    cairo_set_matrix(cr, &m);
    if (path->status != CAIRO_STATUS_SUCCESS || drawnAsBoxes(cr, *path, stroke)) return false;
    cairo_new_path(cr);
    IntRect w = window_.intersect(shapeBounds(cr, *path, stroke));
    if (w.empty()) return true;
    w = clearWindow(w);

    cairo_t* sc = shapeCr_.get();
    cairo_identity_matrix(sc);
    cairo_new_path(sc);
    cairo_append_path(sc, path.get());
    cairo_set_matrix(sc, &m);
    cairo_set_tolerance(sc, cairo_get_tolerance(cr));
    cairo_set_antialias(sc, cairo_get_antialias(cr));
    if (stroke) {
        copyStrokeStyle(cr, sc);
        cairo_stroke(sc);
    } else {
        cairo_set_fill_rule(sc, cairo_get_fill_rule(cr));
        cairo_fill(sc);
    }
    cutAndComposite(cr, w);
    return true;
}

bool ClippedShapes::drawText(cairo_t* cr, const char* utf8) {
    // Aliased text is left to cairo: the tests cover the smoothed kinds.
    if (cairo_get_antialias(cr) == CAIRO_ANTIALIAS_NONE || !usable(cr) ||
        !cairo_has_current_point(cr) || !ready())
        return false;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    if (window_.empty()) return true;
    const IntRect w = clearWindow(window_);
    cairo_t* sc = shapeCr_.get();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(sc, &m);
    cairo_set_scaled_font(sc, cairo_get_scaled_font(cr));
    cairo_set_antialias(sc, cairo_get_antialias(cr));
    cairo_new_path(sc);
    cairo_move_to(sc, x, y);
    cairo_show_text(sc, utf8);
    cairo_new_path(sc);
    cutAndComposite(cr, w);
    return true;
}

}  // namespace platform::gfx::detail
