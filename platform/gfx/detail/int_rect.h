#pragma once
// Whole-pixel device rectangles: the areas a raster call touches and syncs.
#include <algorithm>
#include <cmath>

#include "platform/gfx/types.h"

namespace platform::gfx::detail {

struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IntRect intersect(const IntRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The pixels a device rectangle covers, clamped so that huge or infinite
// bounds stay in int range.
inline IntRect toIntRect(const RectF& r) {
    auto clampi = [](double v) { return int(std::clamp(v, -1.0e9, 1.0e9)); };
    return {clampi(std::floor(r.x)), clampi(std::floor(r.y)), clampi(std::ceil(r.right())),
            clampi(std::ceil(r.bottom()))};
}

}  // namespace platform::gfx::detail
