#pragma once
// The pixels a raster graphics object draws on, seen by cairo. 32-bit and
// 5-6-5 pixels with 4-byte aligned rows are drawn on in place; anything else
// (24-bit rows above all) goes through a shadow surface that is filled from
// the pixels before each call and written back after it, for the area the
// call may touch only.
#include "host/surface.h"
#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/int_rect.h"

namespace platform::gfx::detail {

class RasterTarget {
  public:
    explicit RasterTarget(host::Surface* surface) : surface_(surface) {}

    // Null when the surface record is unusable. A new context (after the host
    // changed its surface record) has a new generation number.
    cairo_t* context();
    unsigned generation() const { return generation_; }
    int width() const { return seen_.width; }
    int height() const { return seen_.height; }
    IntRect bounds() const { return {0, 0, seen_.width, seen_.height}; }
    // Drawn through a shadow surface (valid after context()).
    bool shadowed() const { return shadow_; }
    // The host's pixels as seen by the context (valid after context()).
    host::Surface& pixels() { return seen_; }

    void syncIn(const IntRect& area);
    void syncOut(const IntRect& area);

  private:
    host::Surface* surface_;
    host::Surface seen_{};
    SurfacePtr cs_;
    ContextPtr cr_;
    bool shadow_ = false;
    unsigned generation_ = 0;
};

// A cairo surface showing the pixels of a host surface, for reading: wraps
// them when cairo can, else a converted copy. Null on bad input.
SurfacePtr sourceSurface(const host::Surface& surface);

}  // namespace platform::gfx::detail
