/*
 * Measures how much of each device pixel a quadrilateral covers by sampling 15 horizontal lines
 * per pixel row. row() intersects each line with the four edges to get one covered span, and
 * records bounds outside of which pixels are wholly out or wholly in. Row::at uses those bounds
 * first and only sums span overlaps for edge pixels.
 */
#include "platform/gfx/detail/quad_coverage.h"

#include <algorithm>
#include <cmath>

namespace platform::gfx::detail {

QuadCoverage::QuadCoverage(const PointF (&corners)[4]) {
    for (int i = 0; i < 4; ++i) {
        px_[i] = corners[i].x;
        py_[i] = corners[i].y;
    }
}

QuadCoverage::Row QuadCoverage::row(int y) const {
    Row row;
    row.whole0_ = -HUGE_VAL;
    row.whole1_ = HUGE_VAL;
    row.any0_ = HUGE_VAL;
    row.any1_ = -HUGE_VAL;
    for (int r = 0; r < kRows; ++r) {
        const double sy = y + (r + 0.5) / kRows;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double y0 = std::min(py_[i], py_[j]), y1 = std::max(py_[i], py_[j]);
            // The half-open test keeps a shared vertex from counting twice, and horizontal edges
            // never pass, so the division below never divides by zero.
            if (!(sy >= y0 && sy < y1)) continue;
            const double t = (sy - py_[i]) / (py_[j] - py_[i]);
            const double sx = px_[i] + t * (px_[j] - px_[i]);
            lo = std::min(lo, sx);
            hi = std::max(hi, sx);
        }
        row.lo_[r] = lo;
        row.hi_[r] = hi;
        if (hi > lo) {
            row.any0_ = std::min(row.any0_, lo);
            row.any1_ = std::max(row.any1_, hi);
        }
        // A sample line that misses the quad leaves lo at +inf and hi at -inf, so whole0 becomes
        // +inf and no pixel of the row counts as whole.
        row.whole0_ = std::max(row.whole0_, lo);
        row.whole1_ = std::min(row.whole1_, hi);
    }
    return row;
}

int QuadCoverage::Row::at(int x) const {
    if (x + 1.0 <= any0_ || x >= any1_) return 0;
    if (x >= whole0_ && x + 1.0 <= whole1_) return 255;
    double covered = 0;
    for (int r = 0; r < kRows; ++r) {
        if (hi_[r] > lo_[r])
            covered += std::max(0.0, std::min(hi_[r], x + 1.0) - std::max(lo_[r], double(x)));
    }
    // 7.5 of 15 lines covered gives 127.5, which rounds to 128.
    return int(std::lround(covered * 255 / kRows));
}

}  // namespace platform::gfx::detail
