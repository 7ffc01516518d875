#include "platform/gfx/detail/device_clip.h"

#include <vector>

#include "platform/gfx/detail/cairo_path.h"
#include "platform/gfx/fast_paths.h"

namespace platform::gfx::detail {
namespace {

cairo_operator_t combineOperator(CombineMode mode) {
    switch (mode) {
        case CombineMode::Replace:
            return CAIRO_OPERATOR_SOURCE;
        case CombineMode::Intersect:
            return CAIRO_OPERATOR_IN;
        case CombineMode::Union:
            return CAIRO_OPERATOR_OVER;
        case CombineMode::Xor:
            return CAIRO_OPERATOR_XOR;
        case CombineMode::Exclude:
            return CAIRO_OPERATOR_DEST_OUT;
        case CombineMode::Complement:
            return CAIRO_OPERATOR_OUT;
    }
    return CAIRO_OPERATOR_SOURCE;
}

// The region's pixels over area, a mask in device coordinates.
SurfacePtr renderMask(const NodePtr& n, const IntRect& area) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_A8, area.x1 - area.x0, area.y1 - area.y0));
    cairo_surface_set_device_offset(s.get(), -area.x0, -area.y0);
    {
        const ContextPtr owner(cairo_create(s.get()));
        cairo_t* cr = owner.get();
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        switch (n->type) {
            case RegionNode::Type::Empty:
                break;
            case RegionNode::Type::Infinite:
                cairo_paint(cr);
                break;
            case RegionNode::Type::Rect:
            case RegionNode::Type::Path:
                addRegionPath(cr, *n);
                cairo_fill(cr);
                break;
            case RegionNode::Type::Combine: {
                const SurfacePtr l = renderMask(n->left, area);
                cairo_set_source_surface(cr, l.get(), 0, 0);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
                const SurfacePtr r = renderMask(n->right, area);
                cairo_set_operator(cr, combineOperator(n->mode));
                cairo_set_source_surface(cr, r.get(), 0, 0);
                cairo_paint(cr);
                break;
            }
        }
    }
    cairo_surface_flush(s.get());
    return s;
}

// Leaves of a chain of intersections, or false when the region is anything else.
bool intersectionLeaves(const NodePtr& n, std::vector<const RegionNode*>* out) {
    switch (n->type) {
        case RegionNode::Type::Rect:
        case RegionNode::Type::Path:
            out->push_back(n.get());
            return true;
        case RegionNode::Type::Combine:
            return n->mode == CombineMode::Intersect && intersectionLeaves(n->left, out) &&
                   intersectionLeaves(n->right, out);
        default:
            return false;
    }
}

bool onlyRects(const std::vector<const RegionNode*>& leaves) {
    for (const RegionNode* leaf : leaves)
        if (leaf->type != RegionNode::Type::Rect) return false;
    return true;
}

// Adds the pixels a mask lets through as rectangles, runs of a row merged
// with the same runs of the rows below. False when none is.
bool addMaskBoxes(cairo_t* cr, cairo_surface_t* mask, const IntRect& area) {
    const uint8_t* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const int w = area.x1 - area.x0;
    std::vector<int> open, runs;  // begin, end pairs in mask columns
    int openSince = area.y0;
    bool any = false;
    auto close = [&](int y) {
        for (size_t i = 0; i < open.size(); i += 2)
            cairo_rectangle(cr, area.x0 + open[i], openSince, open[i + 1] - open[i], y - openSince);
        any = any || !open.empty();
    };
    for (int y = area.y0; y < area.y1; ++y) {
        const uint8_t* row = data + size_t(y - area.y0) * stride;
        runs.clear();
        for (int x = 0; x < w;) {
            while (x < w && row[x] == 0) ++x;
            if (x == w) break;
            const int begin = x;
            while (x < w && row[x] != 0) ++x;
            runs.push_back(begin);
            runs.push_back(x);
        }
        if (runs != open) {
            close(y);
            open.swap(runs);
            openSince = y;
        }
    }
    close(area.y1);
    return any;
}

}  // namespace

DeviceClip::Mode DeviceClip::apply(cairo_t* cr, const RasterTarget& target, const NodePtr& clip,
                                   const std::optional<RectF>& bounds) {
    if (clip == applied_ && target.generation() == generation_) return mode_;
    applied_ = clip;
    generation_ = target.generation();
    mask_.reset();
    cairo_reset_clip(cr);
    rect_ = target.bounds();
    if (clip->type == RegionNode::Type::Empty) return mode_ = Mode::Empty;
    if (clip->type == RegionNode::Type::Infinite) return mode_ = Mode::None;
    rect_ = rect_.intersect(toIntRect(*bounds));
    if (rect_.empty()) return mode_ = Mode::Empty;
    std::vector<const RegionNode*> leaves;
    const bool chain = intersectionLeaves(clip, &leaves);
    // Regions are not anti-aliased: their pixels are a union of boxes, which
    // cairo composites through directly, where a path clip or a mask would
    // cost a mask rendered for every call.
    if (fastPaths().boxClips && !(chain && onlyRects(leaves))) {
        const SurfacePtr mask = renderMask(clip, rect_);
        cairo_identity_matrix(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_new_path(cr);
        if (!addMaskBoxes(cr, mask.get(), rect_)) return mode_ = Mode::Empty;
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
        return mode_ = Mode::Direct;
    }
    if (chain) {
        cairo_identity_matrix(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        for (const RegionNode* leaf : leaves) {
            cairo_new_path(cr);
            addRegionPath(cr, *leaf);
            cairo_clip(cr);
        }
        return mode_ = Mode::Direct;
    }
    mask_ = renderMask(clip, target.bounds());
    return mode_ = Mode::Mask;
}

}  // namespace platform::gfx::detail
