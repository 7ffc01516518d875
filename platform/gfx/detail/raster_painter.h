#pragma once
// Runs a raster graphics object's drawing calls on cairo: each call gets a
// fresh path and identity matrix, the clip in force, and the shadowed pixels
// it may touch synced in before and out after.
#include <functional>
#include <optional>

#include "host/surface.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/device_clip.h"
#include "platform/gfx/detail/raster_target.h"
#include "platform/gfx/detail/region_node.h"
#include "platform/gfx/matrix.h"
#include "platform/gfx/types.h"

namespace platform::gfx::detail {

class RasterPainter {
  public:
    explicit RasterPainter(host::Surface* surface) : target_(surface) {}

    // False when the host's surface record is unusable.
    bool ready() { return target_.context() != nullptr; }
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    // Only shadowed targets need a tight area per call; others sync nothing.
    bool shadowed() const { return target_.shadowed(); }

    // One call that touches at most deviceBounds, through clip (a device
    // region, with its bounds unless infinite).
    void paint(const RectF& deviceBounds, const NodePtr& clip,
               const std::optional<RectF>& clipBounds, const std::function<void(cairo_t*)>& draw);
    // A whole opaque image onto the pixels at (x, y), without cairo and
    // unclipped. False when the formats or the place do not allow it: the
    // caller draws it through cairo then.
    bool copyDirect(const host::Surface& image, int x, int y);
    // A 32-bit image under toDevice composed over the pixels without cairo,
    // within area (whole pixels, already cut to the clip). False when the
    // target or the image does not allow it: the caller draws through cairo.
    bool drawTurnedDirect(const Bitmap& image, const Matrix& toDevice, const IntRect& area);
    // Every pixel, ignoring the clip. False when the surface is unusable.
    bool clear(Argb color);
    void flush();

  private:
    RasterTarget target_;
    DeviceClip clip_;
};

}  // namespace platform::gfx::detail
