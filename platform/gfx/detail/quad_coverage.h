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

    // Where the quad crosses the sample rows of one pixel row: measured once
    // per row, then cheap per pixel.
    class Row {
      public:
        // 0 (outside) to 255 (wholly inside) for the pixel x of this row.
        int at(int x) const;

      private:
        friend class QuadCoverage;
        double lo_[kRows], hi_[kRows];
        // Pixels [whole0, whole1) lie inside on every sample row; none
        // outside [any0, any1) touches the quad.
        double whole0_, whole1_, any0_, any1_;
    };

    // The corners in order round the quad (either direction).
    explicit QuadCoverage(const PointF (&corners)[4]);
    Row row(int y) const;
    // 0 (outside) to 255 (wholly inside) for the pixel (x, y).
    int at(int x, int y) const { return row(y).at(x); }

  private:
    double px_[4], py_[4];
};

}  // namespace platform::gfx::detail
