#pragma once
// Where a filter's taps fall for a 16.16 image point, shared by the plain
// and the vector filters so both read the same pixels with the same weights.
#include <cstddef>
#include <cstdint>

namespace platform::gfx::detail {

// A separable box kernel along one axis: width weights (16.16) per phase.
struct BoxTaps {
    const int32_t* weights;
    int width;
    int phaseBits;
};

struct BoxSpot {
    const int32_t* weights;  // width of them
    int first;               // the image pixel of the first tap
};

inline BoxSpot boxSpot(const BoxTaps& k, int32_t p) {
    const int shift = 16 - k.phaseBits;
    // The point moves to the middle of its phase, where the kernel was made.
    p = ((p >> shift) << shift) + ((1 << shift) >> 1);
    return {k.weights + size_t((p & 0xFFFF) >> shift) * k.width,
            (p - 1 - ((k.width * 65536 - 65536) >> 1)) >> 16};
}

// A tap's share of the sample: the two axes' weights multiplied, rounded.
inline int64_t boxWeight(int64_t wx, int64_t wy) { return (wx * wy + 0x8000) >> 16; }

constexpr int kBilinearBits = 7;

// The top-left tap and the 7-bit weights of the right and lower taps.
struct BilinearSpot {
    int x, y;
    uint32_t fx, fy;
};

inline BilinearSpot bilinearSpot(int32_t x, int32_t y) {
    x -= 1 << 15;
    y -= 1 << 15;
    constexpr int32_t mask = (1 << kBilinearBits) - 1;
    return {x >> 16, y >> 16, uint32_t((x >> (16 - kBilinearBits)) & mask),
            uint32_t((y >> (16 - kBilinearBits)) & mask)};
}

}  // namespace platform::gfx::detail
