/*
 * Region keeps its shape as a shared pointer to a const detail node. Every operation builds a new
 * node from the current one and replaces node_, so copies of a Region share nodes but never see
 * each other's changes. A default Region is infinite.
 */
#include "platform/gfx/region.h"

#include <cmath>

#include "platform/gfx/detail/region_node.h"

namespace platform::gfx {

Region::Region() : node_(detail::infiniteNode()) {}
Region::Region(const RectF& rect) : node_(detail::rectNode(rect)) {}
Region::Region(const GraphicsPath& path) : node_(detail::pathNode(path)) {}
// A null node becomes the infinite node, so node_ is never null; isInfinite and isEmpty
// dereference it without checking.
Region::Region(std::shared_ptr<const detail::RegionNode> node)
    : node_(node ? std::move(node) : detail::infiniteNode()) {}

Status Region::makeInfinite() {
    node_ = detail::infiniteNode();
    return Status::Ok;
}

Status Region::makeEmpty() {
    node_ = detail::emptyNode();
    return Status::Ok;
}

namespace {
// Only values 0 through 5 are accepted; any other cast value is rejected.
bool knownMode(CombineMode m) { return int(m) >= 0 && int(m) <= 5; }
}  // namespace

// An unknown mode leaves node_ unchanged. Only this region changes; other keeps its node.
Status Region::combine(const Region& other, CombineMode mode) {
    if (!knownMode(mode)) return Status::InvalidParameter;
    node_ = detail::combineNodes(node_, other.node_, mode);
    return Status::Ok;
}

// The rectangle is wrapped in a temporary Region, so this overload goes through the same mode
// check.
Status Region::combine(const RectF& rect, CombineMode mode) { return combine(Region(rect), mode); }

Status Region::combine(const GraphicsPath& path, CombineMode mode) {
    return combine(Region(path), mode);
}

// The matrix is not checked here; only translate rejects non-finite input.
Status Region::transform(const Matrix& matrix) {
    node_ = detail::transformNode(node_, matrix);
    return Status::Ok;
}

// For example, dx = 3 and dy = -2 give the matrix (1, 0, 0, 1, 3, -2), which moves every point by
// (3, -2).
Status Region::translate(float dx, float dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return Status::InvalidParameter;
    return transform(Matrix(1, 0, 0, 1, dx, dy));
}

Status Region::getBounds(RectF* bounds) const {
    if (bounds == nullptr) return Status::InvalidParameter;
    *bounds = detail::nodeBounds(node_);
    return Status::Ok;
}

bool Region::isVisible(PointF p) const { return detail::nodeContains(node_, p); }
// Only the top node's type is tested; no geometry is evaluated.
bool Region::isInfinite() const { return node_->type == detail::RegionNode::Type::Infinite; }
bool Region::isEmpty() const { return node_->type == detail::RegionNode::Type::Empty; }

}  // namespace platform::gfx
