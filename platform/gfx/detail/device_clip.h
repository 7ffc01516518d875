#pragma once
// The clip as last given to a raster target's cairo context. Chains of
// rectangle and path intersections become cairo's own clip; any other
// combination is rendered once into a mask that each call is composited
// through. Regions are not anti-aliased: a pixel is in when its centre is.
#include <optional>

#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/clipped_shapes.h"
#include "platform/gfx/detail/int_rect.h"
#include "platform/gfx/detail/raster_target.h"
#include "platform/gfx/detail/region_node.h"

namespace platform::gfx::detail {

class DeviceClip {
  public:
    enum class Mode { None, Direct, Mask, Empty };

    // Brings cairo's clip up to date with clip, a device region whose bounds
    // are given unless it is infinite. Cheap when neither clip nor context
    // changed since the last call.
    Mode apply(cairo_t* cr, const RasterTarget& target, const NodePtr& clip,
               const std::optional<RectF>& bounds);
    // The pixels the clip may let through (after apply).
    const IntRect& rect() const { return rect_; }
    // The mask of Mode::Mask (after apply).
    cairo_surface_t* mask() const { return mask_.get(); }
    // Strokes and fills under a path clip of Mode::Direct, when they can
    // be drawn through it more cheaply than cairo does (after apply).
    ClippedShapes* shapes() const { return shapes_; }

  private:
    NodePtr applied_;
    unsigned generation_ = 0;
    Mode mode_ = Mode::None;
    SurfacePtr mask_;
    ClippedShapes* shapes_ = nullptr;
    ClippedShapesCache shapesCache_;
    IntRect rect_;
};

}  // namespace platform::gfx::detail
