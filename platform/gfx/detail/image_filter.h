#pragma once
// A premultiplied 32-bit image sampled at a point the way cairo's image
// path filters a transformed source: nearest on the pixel grid, bilinear
// (7-bit weights), or a separable box kernel per image axis when the image
// shrinks below 3/4. Points are 16.16 fixed-point image coordinates; taps
// outside the image are transparent.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/surface.h"
#include "platform/gfx/detail/filter_vector.h"

namespace platform::gfx::detail {

class ImageFilter {
  public:
    enum class Kind { Nearest, Bilinear, Box };

    // shrinkX, shrinkY: image pixels per device pixel along the image's axes
    // (the lengths of the inverse transform's rows).
    ImageFilter(const host::Surface& image, bool nearest, double shrinkX, double shrinkY);

    Kind kind() const { return kind_; }
    // How far from the sample point the taps reach, in whole image pixels.
    int reach() const { return reach_; }
    // The sample at (x, y); taps outside the image count as transparent.
    uint32_t at(int32_t x, int32_t y) const;
    // Samples at n points from (x, y) by (dx, dy) each, every tap known to
    // lie inside the image.
    void insideRow(int32_t x, int32_t y, int32_t dx, int32_t dy, int n, uint32_t* out) const;

  private:
    struct Kernel {
        int width = 1;
        int phaseBits = 0;
        std::vector<int32_t> weights;  // 16.16, width per phase
    };
    static Kernel boxKernel(double r);
    static BoxTaps taps(const Kernel& k) { return {k.weights.data(), k.width, k.phaseBits}; }
    template <bool Checked>
    uint32_t box(int32_t x, int32_t y) const;
    template <bool Checked>
    uint32_t bilinear(int32_t x, int32_t y) const;
    uint32_t pixel(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(pixels_ + size_t(y) * stride_)[x];
    }
    uint32_t pixelOrClear(int x, int y) const {
        return (unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_)) ? pixel(x, y)
                                                                                   : 0;
    }

    const uint8_t* pixels_;
    int width_, height_, stride_;
    Kind kind_;
    int reach_ = 1;
    Kernel kx_, ky_;
    // The CPU's vector rows for the inside, as far as FastPaths lets them.
    BilinearRow bilinearRow_ = nullptr;
    BoxRow boxRow_ = nullptr;
};

}  // namespace platform::gfx::detail
