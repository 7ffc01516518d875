#pragma once
// Rows of filtered samples inside an image (every tap within it) computed
// with the CPU's vector instructions: the same integer sums as the plain
// filters of image_filter.h, so the same bytes. Points are 16.16 image
// coordinates, stepped by (dx, dy) per sample.
#include <cstdint>

#include "platform/gfx/detail/filter_taps.h"

namespace platform::gfx::detail {

using BilinearRow = void (*)(const uint8_t* pixels, int stride, int32_t x, int32_t y, int32_t dx,
                             int32_t dy, int n, uint32_t* out);
using BoxRow = void (*)(const uint8_t* pixels, int stride, const BoxTaps& kx, const BoxTaps& ky,
                        int32_t x, int32_t y, int32_t dx, int32_t dy, int n, uint32_t* out);

// The kernels this CPU runs with registers of at most maxBits (128 or more;
// less: none). Null when there is none.
BilinearRow vectorBilinearRow(int maxBits);
BoxRow vectorBoxRow(int maxBits);

}  // namespace platform::gfx::detail
