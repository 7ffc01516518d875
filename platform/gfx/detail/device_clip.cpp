/*
 * Brings a context's cairo clip, or a mask standing for it, up to date with a device region tree.
 * apply returns the cached mode while the same clip node and target generation come again.
 * Otherwise it resets cairo's clip and settles Empty or None regions at once. It then bounds the
 * region by the target. A chain of rectangle and path intersections becomes cairo's own clip,
 * optionally paired with cached ClippedShapes. Any other tree is rendered by renderMask into a
 * target-sized A8 mask, combining child masks with Porter-Duff operators.
 */
#include "platform/gfx/detail/device_clip.h"

#include <vector>

#include "platform/gfx/detail/cairo_path.h"
#include "platform/gfx/fast_paths.h"

namespace platform::gfx::detail {
namespace {

// The operator paints the right child's mask over a copy of the left's. IN keeps pixels set in
// both, OVER keeps either, and DEST_OUT removes the right from the left. OUT keeps the right where
// the left is clear.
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
    // Reached only for a value outside the enumeration.
    return CAIRO_OPERATOR_SOURCE;
}

// Without anti-aliasing a pixel is in when its centre is, as the regions require. Each Combine
// level allocates two more w by h masks while it runs.
SurfacePtr renderMask(const NodePtr& n, int w, int h) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        // The context is destroyed when this block ends, before the flush below.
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
                const SurfacePtr l = renderMask(n->left, w, h);
                cairo_set_source_surface(cr, l.get(), 0, 0);
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
                const SurfacePtr r = renderMask(n->right, w, h);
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

}  // namespace

DeviceClip::Mode DeviceClip::apply(cairo_t* cr, const RasterTarget& target, const NodePtr& clip,
                                   const std::optional<RectF>& bounds) {
    // Clips are compared by node identity; a new generation means the context must get the clip
    // again.
    if (clip == applied_ && target.generation() == generation_) return mode_;
    applied_ = clip;
    generation_ = target.generation();
    mask_.reset();
    shapes_ = nullptr;
    // Reset before any early return, so Empty and None leave cairo unclipped.
    cairo_reset_clip(cr);
    rect_ = target.bounds();
    if (clip->type == RegionNode::Type::Empty) return mode_ = Mode::Empty;
    if (clip->type == RegionNode::Type::Infinite) return mode_ = Mode::None;
    // bounds is read here, so every region that is neither Empty nor Infinite must come with
    // bounds.
    rect_ = rect_.intersect(toIntRect(*bounds));
    if (rect_.empty()) return mode_ = Mode::Empty;
    std::vector<const RegionNode*> leaves;
    if (intersectionLeaves(clip, &leaves)) {
        clipToLeaves(cr, leaves);
        // The cache may return null, leaving cairo to draw shapes itself.
        if (fastPaths().clipShapes) shapes_ = shapesCache_.get(cr, generation_, leaves);
        return mode_ = Mode::Direct;
    }
    mask_ = renderMask(clip, target.width(), target.height());
    return mode_ = Mode::Mask;
}

}  // namespace platform::gfx::detail
