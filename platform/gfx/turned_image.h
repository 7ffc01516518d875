#pragma once
// A 32-bit premultiplied image under a transform, computed pixel by pixel
// without cairo: each device pixel gets the filtered sample cairo's image
// path would take there, times the share of the pixel the image's outline
// covers. Cheap for small turned and moved images (needles, pointers, the
// attitude balls), where cairo's general path costs a clip and a composite
// set-up per call.
#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/detail/image_filter.h"
#include "platform/gfx/detail/quad_coverage.h"
#include "platform/gfx/matrix.h"

namespace platform::gfx {

class TurnedImage {
  public:
    // image must outlive this. toDevice maps image pixels to device pixels.
    TurnedImage(const Bitmap& image, const Matrix& toDevice);

    // False for images that are not 32-bit or under 8 pixels a side,
    // transforms that cannot be inverted and places beyond the fixed-point
    // range of the filter.
    bool usable() const { return usable_; }
    // The device pixels the image may touch: [x0, x1) x [y0, y1).
    int x0() const { return x0_; }
    int y0() const { return y0_; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    // out[k] = the premultiplied colour at device pixel (x + k, y), k < n.
    void row(int x, int y, int n, uint32_t* out) const;

  private:
    struct Span {
        int from, to;  // [from, to) in pixels from the row's start
    };
    // The pixels of a row of n from x where image u lies in [uLo, uHi] and v in [vLo, vHi].
    Span within(double u0, double v0, int n, double uLo, double uHi, double vLo, double vHi) const;

    const Bitmap& image_;
    bool usable_ = false;
    double inv_[6] = {};     // device to image, as the Matrix elements
    int64_t fixed_[6] = {};  // the same in 16.16
    double halfU_ = 0, halfV_ = 0, reach_ = 0;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    detail::ImageFilter filter_;
    detail::QuadCoverage cover_;
};

}  // namespace platform::gfx
