#pragma once
// Rows of 5-6-5 pixels widened with the CPU's vector instructions, for the
// direct copy: the scalar rows are bound by arithmetic, these by memory.
// Same bytes as the scalar widening (high bits repeated into the low ones).
#include <cstdint>

#include "host/surface.h"

namespace platform::gfx::detail {

// Widens the leading pixels of a row of n and returns how many it wrote; the
// caller finishes the row. Never writes past the row's n pixels.
using VectorRow = int (*)(const uint8_t* in, uint8_t* out, int n);

// The widest kernel this CPU runs for 5-6-5 onto target, using registers of
// at most maxBits (256 or 512; less: none). Null when there is none.
VectorRow vectorRow565(host::PixelFormat target, int maxBits);

}  // namespace platform::gfx::detail
