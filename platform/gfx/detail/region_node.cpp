/*
 * Builds and queries region trees made of empty, infinite, rectangle and path leaves, plus Combine
 * nodes that apply a CombineMode to two shared subtrees. The builders collapse trivial cases, so
 * every empty or infinite result is a shared singleton and a Rect leaf always has positive size.
 * combineNodes turns a combination into a leaf when one side is empty or infinite, or when two
 * rectangles are intersected. Otherwise it wraps both operands without copying them.
 * transformNode, nodeBounds and nodeContains all recurse over the same tree; the bounds are a
 * rectangle that holds the region, not its exact shape.
 */
#include "platform/gfx/detail/region_node.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx::detail {
namespace {

// Example: {10, 0, -4, 5} becomes {6, 0, 4, 5}, the same area with a non-negative size.
RectF normalised(const RectF& r) {
    RectF n = r;
    if (n.width < 0) {
        n.x += n.width;
        n.width = -n.width;
    }
    if (n.height < 0) {
        n.y += n.height;
        n.height = -n.height;
    }
    return n;
}

// Rectangles that only touch or do not overlap give the empty default rectangle, which rectNode
// turns into the empty leaf.
RectF intersectRects(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// An operand with no area is ignored instead of stretching the union towards it: uniting {} with
// {5, 5, 2, 2} gives {5, 5, 2, 2}, not {0, 0, 7, 7}.
RectF uniteRects(const RectF& a, const RectF& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.right(), b.right()), y1 = std::max(a.bottom(), b.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

NodePtr emptyNode() {
    // Built on first use and then shared by every empty result.
    static const NodePtr node = [] {
        auto n = std::make_shared<RegionNode>();
        n->type = RegionNode::Type::Empty;
        return n;
    }();
    return node;
}

NodePtr infiniteNode() {
    // A default RegionNode already has type Infinite.
    static const NodePtr node = std::make_shared<RegionNode>();
    return node;
}

NodePtr rectNode(const RectF& rect) {
    const RectF r = normalised(rect);
    // A zero width or height means no area, so the rectangle collapses to the shared empty leaf.
    if (r.width == 0 || r.height == 0) return emptyNode();
    auto n = std::make_shared<RegionNode>();
    n->type = RegionNode::Type::Rect;
    n->rect = r;
    return n;
}

NodePtr pathNode(const GraphicsPath& path) {
    if (path.empty()) return emptyNode();
    auto n = std::make_shared<RegionNode>();
    n->type = RegionNode::Type::Path;
    n->path = path;
    return n;
}

// The shortcuts follow set rules, where Exclude is left minus right and Complement is right minus
// left. Empty is the identity of Union and Xor and absorbs Intersect; infinite is the identity of
// Intersect and absorbs Union. Replace ignores left altogether.
NodePtr combineNodes(const NodePtr& left, const NodePtr& right, CombineMode mode) {
    using T = RegionNode::Type;
    const bool lEmpty = left->type == T::Empty, rEmpty = right->type == T::Empty;
    const bool lInf = left->type == T::Infinite, rInf = right->type == T::Infinite;
    switch (mode) {
        case CombineMode::Replace:
            return right;
        case CombineMode::Intersect:
            if (lEmpty || rEmpty) return emptyNode();
            if (lInf) return right;
            if (rInf) return left;
            if (left->type == T::Rect && right->type == T::Rect)
                return rectNode(intersectRects(left->rect, right->rect));
            break;
        case CombineMode::Union:
            if (lInf || rInf) return infiniteNode();
            if (lEmpty) return right;
            if (rEmpty) return left;
            break;
        case CombineMode::Xor:
            if (lEmpty) return right;
            if (rEmpty) return left;
            break;
        case CombineMode::Exclude:
            if (lEmpty || rInf) return emptyNode();
            if (rEmpty) return left;
            break;
        case CombineMode::Complement:
            if (rEmpty || lInf) return emptyNode();
            if (lEmpty) return right;
            break;
    }
    // Operands are shared, not copied, because a built node is never changed.
    auto n = std::make_shared<RegionNode>();
    n->type = T::Combine;
    n->mode = mode;
    n->left = left;
    n->right = right;
    return n;
}

NodePtr transformNode(const NodePtr& node, const Matrix& matrix) {
    using T = RegionNode::Type;
    switch (node->type) {
        case T::Empty:
        case T::Infinite:
            return node;
        case T::Rect: {
            const auto e = matrix.elements();
            // When e[1] and e[2] are zero, the two mapped corners rebuild a Rect, and rectNode
            // normalises a negative size. For example, {0, 0, 10, 5} under a matrix mapping x to
            // -x gives corners (0, 0) and (-10, 5), which becomes {-10, 0, 10, 5}.
            if (e[1] == 0 && e[2] == 0) {
                const PointF a = matrix.map({node->rect.x, node->rect.y});
                const PointF b = matrix.map({node->rect.right(), node->rect.bottom()});
                return rectNode({a.x, a.y, b.x - a.x, b.y - a.y});
            }
            // Any other matrix turns the rectangle into a path, so the transformed shape is kept
            // exactly.
            GraphicsPath p;
            p.addRectangle(node->rect);
            p.transform(matrix);
            return pathNode(p);
        }
        case T::Path: {
            GraphicsPath p = node->path;
            p.transform(matrix);
            return pathNode(p);
        }
        case T::Combine: {
            // Copying the node keeps its mode; both children are then replaced with transformed
            // ones, leaving the original tree untouched.
            auto n = std::make_shared<RegionNode>(*node);
            n->left = transformNode(node->left, matrix);
            n->right = transformNode(node->right, matrix);
            return n;
        }
    }
    return node;
}

RectF nodeBounds(const NodePtr& node) {
    using T = RegionNode::Type;
    switch (node->type) {
        case T::Empty:
            return {};
        case T::Infinite:
            // Infinite regions report a fixed large rectangle instead of unbounded floats.
            return kInfiniteBounds;
        case T::Rect:
            return node->rect;
        case T::Path: {
            RectF b;
            node->path.getBounds(&b);
            return b;
        }
        case T::Combine: {
            const RectF l = nodeBounds(node->left), r = nodeBounds(node->right);
            // The bounds of a combination come from the child bounds alone. Exclude can only
            // shrink left and Complement can only shrink right, so those bounds still hold but may
            // be larger than the region.
            switch (node->mode) {
                case CombineMode::Intersect:
                    return intersectRects(l, r);
                case CombineMode::Union:
                case CombineMode::Xor:
                    return uniteRects(l, r);
                case CombineMode::Exclude:
                    return l;
                case CombineMode::Complement:
                    return r;
                case CombineMode::Replace:
                    return r;
            }
        }
    }
    return {};
}

bool nodeContains(const NodePtr& node, PointF p) {
    using T = RegionNode::Type;
    switch (node->type) {
        case T::Empty:
            return false;
        case T::Infinite:
            return true;
        case T::Rect:
            // The rectangle is half-open: the left and top edges are inside, the right and bottom
            // edges outside. With rect {0, 0, 10, 10}, (0, 5) is inside and (10, 5) is not.
            return p.x >= node->rect.x && p.x < node->rect.right() && p.y >= node->rect.y &&
                   p.y < node->rect.bottom();
        case T::Path:
            return node->path.isVisible(p);
        case T::Combine: {
            // Both children are always evaluated, then joined with the same set rules that
            // combineNodes uses.
            const bool l = nodeContains(node->left, p), r = nodeContains(node->right, p);
            switch (node->mode) {
                case CombineMode::Intersect:
                    return l && r;
                case CombineMode::Union:
                    return l || r;
                case CombineMode::Xor:
                    return l != r;
                case CombineMode::Exclude:
                    return l && !r;
                case CombineMode::Complement:
                    return r && !l;
                case CombineMode::Replace:
                    return r;
            }
        }
    }
    return false;
}

}  // namespace platform::gfx::detail
