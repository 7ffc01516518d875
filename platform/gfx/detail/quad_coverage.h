#pragma once
// How much of a device pixel a convex quadrilateral covers, measured as
// cairo's anti-aliasing scan converter measures it: exact across each of
// 15 sample rows per pixel, averaged. For the pixels along the edges of a
// transformed image; pixels well inside or outside need no measure.
#include "platform/gfx/types.h"

namespace platform::gfx::detail {

class QuadCoverage {
  public:
    static constexpr int kRows = 15;
    // Where one pixel row's sample lines cross the quad: the same for every
    // pixel of the row, so measured once for all of them.
    struct Row {
        double lo[kRows], hi[kRows];
    };

    // The corners in order round the quad (either direction).
    explicit QuadCoverage(const PointF (&corners)[4]);
    Row row(int y) const;
    // 0 (outside) to 255 (wholly inside) for the pixel x of the row.
    static int at(const Row& row, int x);
    int at(int x, int y) const { return at(row(y), x); }

  private:
    double px_[4], py_[4];
};

}  // namespace platform::gfx::detail
