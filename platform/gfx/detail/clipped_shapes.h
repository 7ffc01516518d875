#pragma once
// Anti-aliased strokes, fills and text under a clip that cairo keeps as a
// path (a region with slanted or curved edges). Cairo draws such a call
// through a mask: the shape's coverage or the glyphs, cut by the clip
// rendered again for that call alone (for shapes, after turning the clip's
// outline into a polygon to no use; for text, into trapezoids). Here the
// clip is rendered once, and each call builds the same mask from it and
// composites it the same way: the same pixels at a fraction of the cost.
// Calls cairo draws otherwise (aliased shapes, shapes along the axes, other
// operators, pattern sources) go to cairo as before.
#include <cairo.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/int_rect.h"
#include "platform/gfx/detail/region_node.h"

namespace platform::gfx::detail {

class ClippedShapes {
  public:
    // For the clip now set on cr (identity matrix) of a context of the given
    // generation, made of the given intersected leaves. Not viable when
    // cairo keeps that clip as whole-pixel boxes: its own way is then as
    // fast.
    static std::unique_ptr<ClippedShapes> forClip(cairo_t* cr, unsigned generation,
                                                  const std::vector<const RegionNode*>& leaves);
    bool viable() const { return !failed_; }
    unsigned generation() const { return generation_; }
    // The same clip, set on the same context.
    bool sameClip(unsigned generation, const std::vector<const RegionNode*>& leaves) const;

    // Lends this to cr for one call that touches at most area; strokePath,
    // fillPath and showText on cr use it until the loan ends.
    void lend(cairo_t* cr, const IntRect& area);
    static void endLoan(cairo_t* cr);

    // Stroke or fill cr's current path and clear it, as cairo_stroke and
    // cairo_fill do.
    static void strokePath(cairo_t* cr);
    static void fillPath(cairo_t* cr);
    // Show text at the current point, as cairo_show_text does, and clear
    // the path.
    static void showText(cairo_t* cr, const char* utf8);

  private:
    ClippedShapes() = default;
    static bool usable(cairo_t* cr);
    // Renders the clip and makes the scratch on the second call that could
    // use them; false while not (yet) made.
    bool ready();
    bool build();
    bool draw(cairo_t* cr, bool stroke);
    bool drawText(cairo_t* cr, const char* utf8);
    // Clears the mask over w (widened to whole words) and returns it.
    IntRect clearWindow(IntRect w);
    // Cuts the mask over w by the clip and composites cr's source through it.
    void cutAndComposite(cairo_t* cr, const IntRect& w);

    unsigned generation_ = 0;
    IntRect extents_;  // cairo's extents of the clip, in device pixels
    std::vector<RegionNode> leaves_;
    SurfacePtr target_;
    int calls_ = 0;
    bool failed_ = false;
    SurfacePtr clip_;   // A8 over extents_: 255 where the clip lets through
    SurfacePtr shape_;  // A8 over extents_: one call's coverage
    // Their rows (same size, same stride).
    uint8_t* clipRows_ = nullptr;
    uint8_t* shapeRows_ = nullptr;
    int stride_ = 0;
    uint8_t* at(uint8_t* rows, int x, int y) const {
        return rows + size_t(y - extents_.y0) * size_t(stride_) + (x - extents_.x0);
    }
    ContextPtr shapeCr_;
    ContextPtr maskCr_;  // on the target, unclipped: composites the masks
    IntRect window_;
    struct Run {
        int x0 = 0, x1 = 0;
    };
    std::vector<Run> inside_;  // per row of extents_: the longest run let through
};

// The ClippedShapes of the last few clips, kept while clips of the same
// leaves come again on the same context: a display sets the same few
// regions in turn each frame.
class ClippedShapesCache {
  public:
    // For the clip of these leaves just set on cr (see forClip); null
    // when cairo's own way is as fast.
    ClippedShapes* get(cairo_t* cr, unsigned generation,
                       const std::vector<const RegionNode*>& leaves);

  private:
    static constexpr size_t kEntries = 8;
    std::list<std::unique_ptr<ClippedShapes>> entries_;  // most recent first
};

// Sets cairo's clip on cr to the intersection of the leaves (whole-pixel
// regions: a pixel is in when its centre is).
void clipToLeaves(cairo_t* cr, const std::vector<const RegionNode*>& leaves);

}  // namespace platform::gfx::detail
