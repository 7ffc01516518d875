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
    Row out;
    for (int r = 0; r < kRows; ++r) {
        const double sy = y + (r + 0.5) / kRows;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double y0 = std::min(py_[i], py_[j]), y1 = std::max(py_[i], py_[j]);
            if (!(sy >= y0 && sy < y1)) continue;
            const double t = (sy - py_[i]) / (py_[j] - py_[i]);
            const double sx = px_[i] + t * (px_[j] - px_[i]);
            lo = std::min(lo, sx);
            hi = std::max(hi, sx);
        }
        out.lo[r] = lo;
        out.hi[r] = hi;
    }
    return out;
}

int QuadCoverage::at(const Row& row, int x) {
    double covered = 0;
    for (int r = 0; r < kRows; ++r) {
        const double lo = row.lo[r], hi = row.hi[r];
        if (hi > lo) covered += std::max(0.0, std::min(hi, x + 1.0) - std::max(lo, double(x)));
    }
    return int(std::lround(covered * 255 / kRows));
}

}  // namespace platform::gfx::detail
