/*
 * Implements the drawing object behind the surface and bitmap API. Each call checks its arguments,
 * builds a GraphicsPath in world coordinates, fills a DrawRecord in device coordinates and hands
 * it to the observers, then rasterises through cairo via the RasterPainter. Impl holds the painter
 * (absent for recording-only objects), the current State of transforms, clips and quality
 * settings, the container stack and a cache of the combined clip. Clips live in device space as a
 * base part from containers plus a local part set by the user. Recording comes before any pixel
 * work, so observers also see calls that end up drawing nothing.
 */
#include "platform/gfx/graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/gfx/detail/brush_source.h"
#include "platform/gfx/detail/cairo_path.h"
#include "platform/gfx/detail/clipped_shapes.h"
#include "platform/gfx/detail/gfx_init.h"
#include "platform/gfx/detail/pen_stroke.h"
#include "platform/gfx/detail/raster_painter.h"
#include "platform/gfx/detail/region_node.h"
#include "platform/gfx/detail/text_layout.h"
#include "platform/gfx/draw_recording.h"
#include "platform/gfx/fast_paths.h"

namespace platform::gfx {

using detail::NodePtr;
using detail::RegionNode;

namespace {

// Shared by every constructor that numbers objects, and atomic because objects may be made on
// several threads; starting at 1 leaves 0 for objects made by createUnrecorded.
std::atomic<uint32_t> nextSource{1};

// Only solid brushes and hatch brushes with a known style pass; describeBrush relies on this when
// it treats every non-solid brush as a hatch.
bool validBrush(const Brush* brush) {
    if (brush == nullptr) return false;
    if (brush->kind() == BrushKind::Hatch)
        return HatchBrush::isKnownStyle(static_cast<const HatchBrush*>(brush)->style());
    return brush->kind() == BrushKind::Solid;
}

// Returns the bounding box of the transformed corners, not the transformed rectangle itself. For
// example, under scale(2,3), {1,1,4,2} gives {2,3,8,6}; under a rotation the box grows to enclose
// the turned corners.
RectF deviceAabb(const Matrix& m, const RectF& r) {
    PointF c[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    m.transformPoints(c, 4);
    float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
    for (const PointF& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Grows on every side, so width and height each gain 2*by.
RectF grow(const RectF& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Only these two modes anti-alias; Default and the other modes draw hard edges.
bool antiAliased(SmoothingMode m) {
    return m == SmoothingMode::AntiAlias || m == SmoothingMode::HighQuality;
}

std::vector<PointF> corners(const RectF& r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

// Rejects NaN and infinities before they reach the path or cairo.
bool finiteAll(std::initializer_list<float> vs) {
    for (float v : vs)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

struct Graphics::Impl {
    // The state that beginContainer saves and endContainer restores. local is the user's
    // transform, and base is the device transform in force when the innermost container began.
    // Both clips are already in device space, so changing the transform later does not move them.
    struct State {
        Matrix local;
        Matrix base;
        NodePtr baseClip = detail::infiniteNode();   // device
        NodePtr localClip = detail::infiniteNode();  // device
        SmoothingMode smoothing = SmoothingMode::Default;
        TextRenderingHint hint = TextRenderingHint::SystemDefault;
    };

    // Null for recording-only objects; each raster step checks it first.
    std::unique_ptr<detail::RasterPainter> painter;
    int width = 0;
    int height = 0;
    uint32_t source = 0;  // numbered when made, unless unrecorded
    DrawTarget drawTarget = DrawTarget::Surface;
    // Called in order for each record; the file recorder is among them if recording was on when
    // the object was made.
    std::vector<DrawObserver*> observers;

    State st;
    // Saved states, each with the id returned by beginContainer; the innermost is last.
    std::vector<std::pair<GraphicsContainer, State>> stack;
    // Ids only grow, so one object never hands out the same id twice.
    GraphicsContainer nextContainer = 1;

    // Effective clip, kept while base and local clip stay the same.
    mutable NodePtr cachedBase, cachedLocal, cachedClip;
    // cachedClipBounds stays empty when the effective clip is infinite. The cache is checked by
    // node pointer, so it refreshes whenever either clip pointer differs from the cached one.
    mutable std::optional<RectF> cachedClipBounds;

    // The base from containers combined with the user's local transform prepended; every record
    // and raster step uses this transform.
    Matrix device() const {
        Matrix d = st.base;
        d.multiply(st.local, MatrixOrder::Prepend);
        return d;
    }

    const NodePtr& effectiveClip() const {
        // Recomputes only when a clip node has changed since the last call.
        if (cachedClip == nullptr || cachedBase != st.baseClip || cachedLocal != st.localClip) {
            cachedBase = st.baseClip;
            cachedLocal = st.localClip;
            cachedClip = detail::combineNodes(st.baseClip, st.localClip, CombineMode::Intersect);
            cachedClipBounds.reset();
            if (cachedClip->type != RegionNode::Type::Infinite)
                cachedClipBounds = detail::nodeBounds(cachedClip);
        }
        return cachedClip;
    }

    // The clip as whole device pixels, when it is none or a rectangle on
    // the pixel grid; drawing without cairo needs nothing finer.
    std::optional<detail::IntRect> pixelClip() const {
        // An infinite clip becomes a huge integer rectangle. A rectangle clip counts only when its
        // four edges already lie on whole pixels; a left edge at 10.5 can never match the integer
        // edge, so it gives nullopt and leaves the work to cairo.
        const NodePtr& clip = effectiveClip();
        if (clip->type == RegionNode::Type::Infinite)
            return detail::toIntRect({-1e9f, -1e9f, 2e9f, 2e9f});
        if (clip->type != RegionNode::Type::Rect) return std::nullopt;
        const RectF& c = clip->rect;
        const detail::IntRect r = detail::toIntRect(c);
        if (r.x0 != c.x || r.y0 != c.y || r.x1 != c.right() || r.y1 != c.bottom())
            return std::nullopt;
        return r;
    }

    // Nothing of the device area is clipped away.
    bool unclipped(const RectF& area) const {
        // Counts as unclipped only with no clip or a rectangle covering area; any other shape is
        // treated as clipping, even when it covers area.
        const NodePtr& clip = effectiveClip();
        if (clip->type == RegionNode::Type::Infinite) return true;
        const RectF& c = clip->rect;
        return clip->type == RegionNode::Type::Rect && c.x <= area.x && c.y <= area.y &&
               c.right() >= area.right() && c.bottom() >= area.bottom();
    }

    DrawRecord record(DrawKind kind) const {
        DrawRecord r;
        r.kind = kind;
        r.source = source;
        r.target = drawTarget;
        // Called for its side effect: it brings cachedClipBounds up to date before the bounds are
        // copied.
        effectiveClip();
        r.clip = cachedClipBounds;
        const auto e = device().elements();
        std::copy(e.begin(), e.end(), r.transform);
        r.smoothing = st.smoothing;
        return r;
    }

    void emit(const DrawRecord& r) {
        // Observers run synchronously on the drawing thread, before any raster work of the call.
        for (DrawObserver* o : observers) o->onDraw(r);
    }

    static void describePen(DrawRecord* r, const Pen& pen, float scale) {
        r->hasPen = true;
        r->penColor = pen.color();
        // Width in device pixels, from the pen and the device scale factor.
        r->penWidth = detail::penDeviceWidth(pen, scale);
        r->dash = pen.dashPattern();
        r->startCap = pen.startCap();
        r->endCap = pen.endCap();
    }

    static void describeBrush(DrawRecord* r, const Brush& brush) {
        r->hasBrush = true;
        if (brush.kind() == BrushKind::Solid) {
            r->brushColor = static_cast<const SolidBrush&>(brush).color();
        } else {
            const auto& h = static_cast<const HatchBrush&>(brush);
            r->brushColor = h.foreColor();
            r->hatchStyle = int32_t(h.style());
            r->hatchBackColor = h.backColor();
        }
    }

    // Runs one raster operation that touches at most deviceBounds.
    void raster(const RectF& deviceBounds, const std::function<void(cairo_t*)>& draw) {
        if (!painter) return;
        const NodePtr& clip = effectiveClip();
        // The clip node and its cached bounds go with every operation, so drawing calls never
        // apply the clip themselves.
        painter->paint(deviceBounds, clip, cachedClipBounds, draw);
    }

    Status stroke(const Pen* pen, const GraphicsPath& path, DrawRecord rec) {
        const Matrix dev = device();
        const float f = dev.scaleFactor();
        // The record is emitted before the early return, so strokes of an empty path or under a
        // singular transform are still recorded, although nothing is drawn.
        describePen(&rec, *pen, f);
        emit(rec);
        if (!painter || !dev.isInvertible() || path.empty()) return Status::Ok;
        const float w = detail::strokeWidth(*pen, f);
        // cairo gets the device matrix and draws the path in world coordinates; the stroke margin
        // widens the touched area to cover the outline's width.
        raster(touchedArea(path, dev, detail::strokeMargin(w, f)), [&](cairo_t* cr) {
            const cairo_matrix_t cm = detail::toCairo(dev);
            detail::setColor(cr, pen->color());
            cairo_set_matrix(cr, &cm);
            cairo_set_antialias(
                cr, antiAliased(st.smoothing) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
            detail::strokeFigures(cr, *pen, path.figures(), w);
        });
        return Status::Ok;
    }

    Status fill(const Brush* brush, const GraphicsPath& path, DrawRecord rec) {
        describeBrush(&rec, *brush);
        emit(rec);
        const Matrix dev = device();
        if (!painter || !dev.isInvertible() || path.empty()) return Status::Ok;
        // A margin of 2 device pixels covers anti-aliased edge pixels just outside the path
        // bounds.
        raster(touchedArea(path, dev, 2), [&](cairo_t* cr) {
            const cairo_matrix_t cm = detail::toCairo(dev);
            detail::setBrush(cr, *brush);
            cairo_set_matrix(cr, &cm);
            cairo_set_antialias(
                cr, antiAliased(st.smoothing) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
            detail::addFigures(cr, path.figures());
            // Alternate maps to even-odd, and the other mode to nonzero winding.
            cairo_set_fill_rule(cr, path.fillMode() == FillMode::Alternate
                                        ? CAIRO_FILL_RULE_EVEN_ODD
                                        : CAIRO_FILL_RULE_WINDING);
            detail::ClippedShapes::fillPath(cr);
        });
        return Status::Ok;
    }

    bool recording() const { return !observers.empty(); }

    // Record points in device space; nothing is built when nobody records.
    std::vector<PointF> mapped(const PointF* pts, int count) const {
        // Empty when nobody records, so unobserved drawing never copies or transforms the points.
        if (!recording()) return {};
        std::vector<PointF> out(pts, pts + count);
        device().transformPoints(out.data(), count);
        return out;
    }
    std::vector<PointF> mapped(std::initializer_list<PointF> pts) const {
        return mapped(pts.begin(), int(pts.size()));
    }
    std::vector<PointF> mappedCorners(const RectF& r) const {
        return mapped({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
    }
    void addFlattened(DrawRecord* r, const GraphicsPath& path) const {
        if (!recording()) return;
        const Matrix dev = device();
        // Flattened with the device matrix, so curves arrive as device points; figureSizes marks
        // where each figure ends within points.
        for (const auto& fig : path.flatten(&dev)) {
            r->points.insert(r->points.end(), fig.begin(), fig.end());
            r->figureSizes.push_back(int(fig.size()));
        }
    }

    // Device area a call may touch: only the shadowed targets need it tight.
    RectF touchedArea(const GraphicsPath& path, const Matrix& dev, float margin) const {
        // Targets that are not shadowed get the whole surface; only shadowed ones compute the
        // path's device bounds plus the margin.
        if (!painter->shadowed()) return {0, 0, float(painter->width()), float(painter->height())};
        RectF b;
        path.getBounds(&b, &dev);
        return grow(b, margin);
    }
};

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Graphics::~Graphics() = default;

Status Graphics::create(host::HDC hdc, std::unique_ptr<Graphics>* out) {
    const Status s = createUnrecorded(hdc, out);
    if (s != Status::Ok) return s;
    Impl& impl = *(*out)->impl_;
    // Numbered only after the surface checks succeed, so failed calls use up no number.
    impl.source = nextSource++;
    // Attaches only when a recording file is open now; objects made earlier never join a later
    // recording.
    if (DrawObserver* o = attachDrawRecording(impl.source)) impl.observers.push_back(o);
    return Status::Ok;
}

Status Graphics::createUnrecorded(host::HDC hdc, std::unique_ptr<Graphics>* out) {
    // The surface is checked before the library is initialised; if the painter is not ready, out
    // is left as it was.
    if (out == nullptr || hdc == nullptr || !isValidSurface(*hdc)) return Status::InvalidParameter;
    detail::ensureInitialised();
    auto impl = std::make_unique<Impl>();
    impl->painter = std::make_unique<detail::RasterPainter>(hdc);
    if (!impl->painter->ready()) return Status::InvalidParameter;
    impl->width = hdc->width;
    impl->height = hdc->height;
    out->reset(new Graphics(std::move(impl)));
    return Status::Ok;
}

Status Graphics::create(Bitmap* bitmap, std::unique_ptr<Graphics>* out) {
    if (bitmap == nullptr || !bitmap->valid()) return Status::InvalidParameter;
    const Status s = create(bitmap->surface(), out);
    // Goes through create(HDC), so a bitmap object is numbered and recorded like a surface one;
    // only the recorded target differs.
    if (s == Status::Ok) (*out)->impl_->drawTarget = DrawTarget::Bitmap;
    return s;
}

Status Graphics::createRecording(int width, int height, DrawObserver* observer,
                                 std::unique_ptr<Graphics>* out) {
    // Zero width or height is accepted; the stored size is what width() and height() report when
    // there is no painter.
    if (out == nullptr || width < 0 || height < 0) return Status::InvalidParameter;
    auto impl = std::make_unique<Impl>();
    impl->width = width;
    impl->height = height;
    impl->drawTarget = DrawTarget::Recording;
    impl->source = nextSource++;
    if (observer != nullptr) impl->observers.push_back(observer);
    // The file recorder is skipped when it is the same observer the caller passed, so no record is
    // delivered twice.
    if (DrawObserver* o = attachDrawRecording(impl->source); o != nullptr && o != observer)
        impl->observers.push_back(o);
    out->reset(new Graphics(std::move(impl)));
    return Status::Ok;
}

// With a painter, the painter's size wins over the stored one.
int Graphics::width() const { return impl_->painter ? impl_->painter->width() : impl_->width; }
int Graphics::height() const { return impl_->painter ? impl_->painter->height() : impl_->height; }
bool Graphics::isRecordingOnly() const { return !impl_->painter; }

Status Graphics::addObserver(DrawObserver* observer) {
    if (observer == nullptr) return Status::InvalidParameter;
    auto& v = impl_->observers;
    // Adding an observer twice keeps one entry.
    if (std::find(v.begin(), v.end(), observer) == v.end()) v.push_back(observer);
    return Status::Ok;
}

Status Graphics::removeObserver(DrawObserver* observer) {
    auto& v = impl_->observers;
    auto it = std::find(v.begin(), v.end(), observer);
    // This is also the result for null, which is never in the list.
    if (it == v.end()) return Status::InvalidParameter;
    v.erase(it);
    return Status::Ok;
}

Status Graphics::setSmoothingMode(SmoothingMode mode) {
    if (int(mode) < 0 || int(mode) > 4) return Status::InvalidParameter;
    impl_->st.smoothing = mode;
    return Status::Ok;
}

SmoothingMode Graphics::smoothingMode() const { return impl_->st.smoothing; }

Status Graphics::getSmoothingMode(SmoothingMode* mode) const {
    if (mode == nullptr) return Status::InvalidParameter;
    *mode = impl_->st.smoothing;
    return Status::Ok;
}

Status Graphics::setTextRenderingHint(TextRenderingHint hint) {
    if (int(hint) < 0 || int(hint) > 5) return Status::InvalidParameter;
    impl_->st.hint = hint;
    return Status::Ok;
}

TextRenderingHint Graphics::textRenderingHint() const { return impl_->st.hint; }

Status Graphics::getTextRenderingHint(TextRenderingHint* hint) const {
    if (hint == nullptr) return Status::InvalidParameter;
    *hint = impl_->st.hint;
    return Status::Ok;
}

Status Graphics::beginContainer(GraphicsContainer* container) {
    if (container == nullptr) return Status::InvalidParameter;
    Impl& i = *impl_;
    // Saves the whole state, then flattens it: the inner base becomes the full device transform
    // and the inner base clip becomes the effective clip, while the local transform and clip start
    // fresh. Inside the container, getTransform therefore returns identity, and resetClip lifts
    // only clips set inside.
    const GraphicsContainer id = i.nextContainer++;
    i.stack.emplace_back(id, i.st);
    Impl::State inner = i.st;
    inner.base = i.device();
    inner.local = Matrix();
    inner.baseClip = i.effectiveClip();
    inner.localClip = detail::infiniteNode();
    i.st = inner;
    *container = id;
    return Status::Ok;
}

Status Graphics::endContainer(GraphicsContainer container) {
    Impl& i = *impl_;
    // Searched from the innermost outward, and ending an outer container also drops every
    // container begun inside it. For example, begin 1, begin 2, end 1 restores the state saved at
    // 1 and empties the stack. An unknown id changes nothing.
    for (size_t k = i.stack.size(); k-- > 0;) {
        if (i.stack[k].first == container) {
            i.st = i.stack[k].second;
            i.stack.resize(k);
            return Status::Ok;
        }
    }
    return Status::InvalidParameter;
}

// Only the local transform is reset; the base from enclosing containers stays.
Status Graphics::resetTransform() { return impl_->st.local.reset(); }

Status Graphics::setTransform(const Matrix& matrix) {
    impl_->st.local = matrix;
    return Status::Ok;
}

Status Graphics::getTransform(Matrix* matrix) const {
    if (matrix == nullptr) return Status::InvalidParameter;
    *matrix = impl_->st.local;
    return Status::Ok;
}

Status Graphics::translateTransform(float dx, float dy, MatrixOrder order) {
    return impl_->st.local.translate(dx, dy, order);
}

Status Graphics::rotateTransform(float degrees, MatrixOrder order) {
    return impl_->st.local.rotate(degrees, order);
}

Status Graphics::scaleTransform(float sx, float sy, MatrixOrder order) {
    return impl_->st.local.scale(sx, sy, order);
}

Status Graphics::multiplyTransform(const Matrix& matrix, MatrixOrder order) {
    return impl_->st.local.multiply(matrix, order);
}

Matrix Graphics::deviceTransform() const { return impl_->device(); }

Status Graphics::setClip(const Region& region, CombineMode mode) {
    if (int(mode) < 0 || int(mode) > 5) return Status::InvalidParameter;
    Impl& i = *impl_;
    // The region is mapped to device space with the transform in force now, so transforming later
    // does not move the clip.
    const NodePtr dev = detail::transformNode(region.node(), i.device());
    // Combined into the local clip only; effectiveClip still intersects it with the base clip from
    // containers.
    i.st.localClip = detail::combineNodes(i.st.localClip, dev, mode);
    return Status::Ok;
}

Status Graphics::setClip(const RectF& rect, CombineMode mode) {
    if (!finiteAll({rect.x, rect.y, rect.width, rect.height})) return Status::InvalidParameter;
    return setClip(Region(rect), mode);
}

Status Graphics::setClip(const GraphicsPath& path, CombineMode mode) {
    return setClip(Region(path), mode);
}

Status Graphics::resetClip() {
    // Lifts only the local clip; clips inherited from containers remain.
    impl_->st.localClip = detail::infiniteNode();
    return Status::Ok;
}

Status Graphics::getClipBounds(RectF* bounds) const {
    if (bounds == nullptr) return Status::InvalidParameter;
    const Impl& i = *impl_;
    const NodePtr& clip = i.effectiveClip();
    // An infinite clip reports kInfiniteBounds without needing an inverse.
    if (clip->type == RegionNode::Type::Infinite) {
        *bounds = detail::kInfiniteBounds;
        return Status::Ok;
    }
    Matrix inv = i.device();
    // Otherwise the device bounds are mapped back to world space. Under rotation the result is the
    // box around them, which is larger than the clip. A singular transform gives WrongState.
    if (inv.invert() != Status::Ok) return Status::WrongState;
    *bounds = deviceAabb(inv, *i.cachedClipBounds);
    return Status::Ok;
}

Region Graphics::deviceClip() const { return Region(impl_->effectiveClip()); }

Status Graphics::clear(Argb color) {
    Impl& i = *impl_;
    DrawRecord r = i.record(DrawKind::Clear);
    r.hasBrush = true;
    r.brushColor = color;
    // The record carries no clip, and the whole surface as its corners.
    r.clip.reset();
    r.points = corners({0, 0, float(width()), float(height())});
    i.emit(r);
    if (!i.painter) return Status::Ok;
    // A painter that fails to clear reports WrongState.
    return i.painter->clear(color) ? Status::Ok : Status::WrongState;
}

Status Graphics::drawLine(const Pen* pen, float x1, float y1, float x2, float y2) {
    if (pen == nullptr || !finiteAll({x1, y1, x2, y2})) return Status::InvalidParameter;
    GraphicsPath path;
    path.addLine(x1, y1, x2, y2);
    DrawRecord r = impl_->record(DrawKind::Line);
    // The path stays in world coordinates for cairo; only the recorded points are mapped to device
    // space.
    r.points = impl_->mapped({{x1, y1}, {x2, y2}});
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawLine(const Pen* pen, PointF p1, PointF p2) {
    return drawLine(pen, p1.x, p1.y, p2.x, p2.y);
}

Status Graphics::drawLines(const Pen* pen, const PointF* points, int count) {
    // Fewer than two points is rejected here; any status from addLines is passed on unchanged.
    if (pen == nullptr || points == nullptr || count < 2) return Status::InvalidParameter;
    GraphicsPath path;
    if (Status s = path.addLines(points, count); s != Status::Ok) return s;
    DrawRecord r = impl_->record(DrawKind::Lines);
    r.points = impl_->mapped(points, count);
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawRectangle(const Pen* pen, float x, float y, float width, float height) {
    if (pen == nullptr || !finiteAll({x, y, width, height})) return Status::InvalidParameter;
    GraphicsPath path;
    path.addRectangle({x, y, width, height});
    DrawRecord r = impl_->record(DrawKind::Rectangle);
    r.points = impl_->mappedCorners({x, y, width, height});
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawRectangle(const Pen* pen, const RectF& rect) {
    return drawRectangle(pen, rect.x, rect.y, rect.width, rect.height);
}

Status Graphics::drawEllipse(const Pen* pen, float x, float y, float width, float height) {
    if (pen == nullptr || !finiteAll({x, y, width, height})) return Status::InvalidParameter;
    // An empty or inverted box draws and records nothing, yet returns Ok.
    if (width <= 0 || height <= 0) return Status::Ok;
    GraphicsPath path;
    path.addEllipse(x, y, width, height);
    DrawRecord r = impl_->record(DrawKind::Ellipse);
    r.points = impl_->mappedCorners({x, y, width, height});
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawArc(const Pen* pen, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
    if (pen == nullptr || !finiteAll({x, y, width, height, startAngle, sweepAngle}))
        return Status::InvalidParameter;
    if (width <= 0 || height <= 0) return Status::Ok;
    GraphicsPath path;
    path.addArc(x, y, width, height, startAngle, sweepAngle);
    DrawRecord r = impl_->record(DrawKind::Arc);
    r.points = impl_->mappedCorners({x, y, width, height});
    r.startAngle = startAngle;
    r.sweepAngle = sweepAngle;
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawPie(const Pen* pen, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
    if (pen == nullptr || !finiteAll({x, y, width, height, startAngle, sweepAngle}))
        return Status::InvalidParameter;
    if (width <= 0 || height <= 0) return Status::Ok;
    GraphicsPath path;
    path.addPie(x, y, width, height, startAngle, sweepAngle);
    DrawRecord r = impl_->record(DrawKind::Pie);
    r.points = impl_->mappedCorners({x, y, width, height});
    r.startAngle = startAngle;
    r.sweepAngle = sweepAngle;
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawPolygon(const Pen* pen, const PointF* points, int count) {
    if (pen == nullptr || points == nullptr || count < 2) return Status::InvalidParameter;
    GraphicsPath path;
    if (Status s = path.addPolygon(points, count); s != Status::Ok) return s;
    DrawRecord r = impl_->record(DrawKind::Polygon);
    r.points = impl_->mapped(points, count);
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawBezier(const Pen* pen, PointF p1, PointF p2, PointF p3, PointF p4) {
    if (pen == nullptr) return Status::InvalidParameter;
    GraphicsPath path;
    if (Status s = path.addBezier(p1, p2, p3, p4); s != Status::Ok) return s;
    // Recorded as a Path with its flattened device points, since there is no Bezier kind.
    DrawRecord r = impl_->record(DrawKind::Path);
    impl_->addFlattened(&r, path);
    return impl_->stroke(pen, path, std::move(r));
}

Status Graphics::drawPath(const Pen* pen, const GraphicsPath* path) {
    if (pen == nullptr || path == nullptr) return Status::InvalidParameter;
    DrawRecord r = impl_->record(DrawKind::Path);
    impl_->addFlattened(&r, *path);
    return impl_->stroke(pen, *path, std::move(r));
}

Status Graphics::fillRectangle(const Brush* brush, float x, float y, float width, float height) {
    if (!validBrush(brush) || !finiteAll({x, y, width, height})) return Status::InvalidParameter;
    GraphicsPath path;
    path.addRectangle({x, y, width, height});
    DrawRecord r = impl_->record(DrawKind::FillRectangle);
    r.points = impl_->mappedCorners({x, y, width, height});
    return impl_->fill(brush, path, std::move(r));
}

Status Graphics::fillRectangle(const Brush* brush, const RectF& rect) {
    return fillRectangle(brush, rect.x, rect.y, rect.width, rect.height);
}

Status Graphics::fillEllipse(const Brush* brush, float x, float y, float width, float height) {
    if (!validBrush(brush) || !finiteAll({x, y, width, height})) return Status::InvalidParameter;
    if (width <= 0 || height <= 0) return Status::Ok;
    GraphicsPath path;
    path.addEllipse(x, y, width, height);
    DrawRecord r = impl_->record(DrawKind::FillEllipse);
    r.points = impl_->mappedCorners({x, y, width, height});
    return impl_->fill(brush, path, std::move(r));
}

Status Graphics::fillPie(const Brush* brush, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
    if (!validBrush(brush) || !finiteAll({x, y, width, height, startAngle, sweepAngle}))
        return Status::InvalidParameter;
    if (width <= 0 || height <= 0) return Status::Ok;
    GraphicsPath path;
    path.addPie(x, y, width, height, startAngle, sweepAngle);
    DrawRecord r = impl_->record(DrawKind::FillPie);
    r.points = impl_->mappedCorners({x, y, width, height});
    r.startAngle = startAngle;
    r.sweepAngle = sweepAngle;
    return impl_->fill(brush, path, std::move(r));
}

Status Graphics::fillPolygon(const Brush* brush, const PointF* points, int count, FillMode mode) {
    if (!validBrush(brush) || points == nullptr || count < 2) return Status::InvalidParameter;
    GraphicsPath path(mode);
    // A constructor cannot report a bad mode, so setFillMode is called to get a status for it.
    if (Status s = path.setFillMode(mode); s != Status::Ok) return s;
    if (Status s = path.addPolygon(points, count); s != Status::Ok) return s;
    DrawRecord r = impl_->record(DrawKind::FillPolygon);
    r.points = impl_->mapped(points, count);
    return impl_->fill(brush, path, std::move(r));
}

Status Graphics::fillPath(const Brush* brush, const GraphicsPath* path) {
    if (!validBrush(brush) || path == nullptr) return Status::InvalidParameter;
    DrawRecord r = impl_->record(DrawKind::FillPath);
    impl_->addFlattened(&r, *path);
    return impl_->fill(brush, *path, std::move(r));
}

Status Graphics::fillRegion(const Brush* brush, const Region* region) {
    if (!validBrush(brush) || region == nullptr) return Status::InvalidParameter;
    Impl& i = *impl_;
    const NodePtr dev = detail::transformNode(region->node(), i.device());
    // An infinite region has no usable bounds, so the whole surface rectangle is used instead.
    RectF b = detail::nodeBounds(dev);
    if (dev->type == RegionNode::Type::Infinite) b = {0, 0, float(width()), float(height())};
    DrawRecord r = i.record(DrawKind::FillRegion);
    r.points = corners(b);
    Impl::describeBrush(&r, *brush);
    i.emit(r);
    if (!i.painter) return Status::Ok;
    // Filled through the clip: the region joins it for this one call.
    const NodePtr saved = i.st.localClip;
    // Assigning a new local clip node makes effectiveClip recompute for this call; restoring saved
    // afterwards makes the next call recompute again.
    i.st.localClip = detail::combineNodes(saved, dev, CombineMode::Intersect);
    i.raster(b, [&](cairo_t* cr) {
        detail::setBrush(cr, *brush);
        // A rectangle over the bounds, widened to whole pixels plus one, is enough, because the
        // clip cuts out the region's shape. For example, b {2.5,3.2,10.1,4} fills x 2, y 3, width
        // 12, height 5.
        cairo_rectangle(cr, std::floor(b.x), std::floor(b.y), std::ceil(b.width) + 1,
                        std::ceil(b.height) + 1);
        cairo_fill(cr);
    });
    i.st.localClip = saved;
    return Status::Ok;
}

Status Graphics::drawString(const wchar_t* text, int length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
    // A length of -1 means text is null-terminated; any other negative length is rejected.
    if (text == nullptr || length < -1 || font == nullptr || !font->valid() || !validBrush(brush) ||
        !finiteAll({layout.x, layout.y, layout.width, layout.height}))
        return Status::InvalidParameter;
    const std::wstring_view view =
        length == -1 ? std::wstring_view(text) : std::wstring_view(text, size_t(length));
    detail::TextLayout lay;
    if (Status s = detail::layoutText(view, *font, layout, format, &lay); s != Status::Ok) return s;
    Impl& i = *impl_;
    const Matrix dev = i.device();
    DrawRecord r = i.record(DrawKind::Text);
    r.points = i.mapped({{layout.x, layout.y}});
    r.text = std::wstring(view);
    r.fontFamily = font->family().name();
    r.fontSize = lay.em;
    // lay.em is in world units; the device size scales it by the transform's scale factor.
    r.fontDeviceSize = lay.em * dev.scaleFactor();
    r.fontStyle = font->style();
    r.alignment = format ? format->alignment() : StringAlignment::Near;
    r.lineAlignment = format ? format->lineAlignment() : StringAlignment::Near;
    r.textHint = i.st.hint;
    r.bounds = deviceAabb(dev, lay.box);
    Impl::describeBrush(&r, *brush);
    i.emit(r);
    // As with shapes, the record goes out even when nothing is drawn.
    if (!i.painter || !dev.isInvertible() || lay.lines.empty()) return Status::Ok;
    const auto& m = lay.face->metrics;
    // Converts font design units to world units: em 16 over emHeight 2048 makes one unit 1/128.
    const float unit = lay.em / m.emHeight;
    // The area is widened by one em in device pixels plus 2, to take glyphs that overhang the
    // layout box.
    i.raster(grow(r.bounds, lay.em * dev.scaleFactor() + 2), [&](cairo_t* cr) {
        const cairo_matrix_t cm = detail::toCairo(dev);
        detail::setBrush(cr, *brush);
        cairo_set_matrix(cr, &cm);
        cairo_set_font_face(cr, lay.face->face.get());
        cairo_set_font_size(cr, lay.em);
        cairo_set_font_options(cr, detail::fontOptions(int(i.st.hint)));
        // Single-bit hints draw text without anti-aliasing; every other hint uses cairo's default.
        cairo_set_antialias(cr, (i.st.hint == TextRenderingHint::SingleBitPerPixel ||
                                 i.st.hint == TextRenderingHint::SingleBitPerPixelGridFit)
                                    ? CAIRO_ANTIALIAS_NONE
                                    : CAIRO_ANTIALIAS_DEFAULT);
        for (const detail::TextLine& line : lay.lines) {
            if (line.utf8.empty()) continue;
            cairo_move_to(cr, line.x, line.baseline);
            detail::ClippedShapes::showText(cr, line.utf8.c_str());
            // Underline and strikeout are rectangles offset from the baseline by the face's
            // positions. For example, with unit 1/128, an underlinePosition of -256 puts the bar's
            // top 2 units below the baseline.
            if (font->style() & FontStyleUnderline)
                cairo_rectangle(cr, line.x, line.baseline - m.underlinePosition * unit,
                                line.advance, m.underlineThickness * unit);
            if (font->style() & FontStyleStrikeout)
                cairo_rectangle(cr, line.x, line.baseline - m.strikeoutPosition * unit,
                                line.advance, m.strikeoutSize * unit);
            // Fills each line's path, which holds the underline and strikeout rectangles added for
            // that line.
            cairo_fill(cr);
        }
    });
    return Status::Ok;
}

Status Graphics::measureString(const wchar_t* text, int length, const Font* font,
                               const RectF& layout, const StringFormat* format, RectF* box,
                               int* codepointsFitted, int* linesFilled) const {
    if (text == nullptr || length < -1 || font == nullptr || !font->valid() || box == nullptr ||
        !finiteAll({layout.x, layout.y, layout.width, layout.height}))
        return Status::InvalidParameter;
    const std::wstring_view view =
        length == -1 ? std::wstring_view(text) : std::wstring_view(text, size_t(length));
    detail::TextLayout lay;
    if (Status s = detail::layoutText(view, *font, layout, format, &lay); s != Status::Ok) return s;
    *box = lay.box;
    if (codepointsFitted != nullptr) *codepointsFitted = lay.codepoints;
    if (linesFilled != nullptr) *linesFilled = int(lay.lines.size());
    return Status::Ok;
}

Status Graphics::drawImage(const Bitmap* image, float x, float y) {
    if (image == nullptr || !image->valid() || !finiteAll({x, y})) return Status::InvalidParameter;
    Impl& i = *impl_;
    const Matrix dev = i.device();
    const RectF rect{x, y, float(image->width()), float(image->height())};
    DrawRecord r = i.record(DrawKind::Image);
    r.points = i.mappedCorners(rect);
    r.imageWidth = image->width();
    r.imageHeight = image->height();
    i.emit(r);
    if (!i.painter || !dev.isInvertible()) return Status::Ok;
    const auto e = dev.elements();
    // onGrid means no scale, rotation or shear, and a whole-pixel device offset. For example, an
    // offset of 10 with x 0.5 gives 10.5, which rules it out.
    const bool onGrid = e[0] == 1 && e[1] == 0 && e[2] == 0 && e[3] == 1 &&
                        std::floor(e[4] + x) == e[4] + x && std::floor(e[5] + y) == e[5] + y;
    // The direct copy needs the switch on, nothing clipped over the image, an offset that fits an
    // int (below 1e9) and copyDirect accepting the pair; if it declines, drawing falls through to
    // the next path.
    if (onGrid && fastPaths().directCopy && i.unclipped(deviceAabb(dev, rect)) &&
        std::fabs(e[4] + x) < 1e9f && std::fabs(e[5] + y) < 1e9f &&
        i.painter->copyDirect(*image->surface(), int(e[4] + x), int(e[5] + y)))
        return Status::Ok;
    // 1:1 copies stay with cairo, whose composite of them is faster.
    if (!onGrid && fastPaths().directTransform) {
        // Transformed images use the direct filter only under no clip or a whole-pixel rectangle,
        // and drawTurnedDirect may still decline.
        if (const auto area = i.pixelClip()) {
            Matrix place = dev;
            place.translate(x, y);
            if (i.painter->drawTurnedDirect(*image, place, *area)) return Status::Ok;
        }
    }
    const detail::SurfacePtr src = detail::sourceSurface(*image->surface());
    // A source surface that cannot be made reports OutOfMemory.
    if (src == nullptr) return Status::OutOfMemory;
    i.raster(grow(deviceAabb(dev, rect), 1), [&](cairo_t* cr) {
        const cairo_matrix_t cm = detail::toCairo(dev);
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, src.get(), x, y);
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 onGrid ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_set_antialias(cr, onGrid ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
        cairo_rectangle(cr, x, y, rect.width, rect.height);
        cairo_fill(cr);
        // Replacing the source drops the context's pattern reference to src before src is released
        // at the end of the call.
        cairo_set_source_rgb(cr, 0, 0, 0);
    });
    return Status::Ok;
}

Status Graphics::flush() {
    // Recording-only objects have nothing to flush.
    if (impl_->painter) impl_->painter->flush();
    return Status::Ok;
}

}  // namespace platform::gfx
