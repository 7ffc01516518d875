/*
 * Samples a premultiplied 32-bit image at 16.16 fixed-point points with one filter, chosen at
 * construction from the shrink factors. The box filter precomputes per-axis weight tables indexed
 * by sub-pixel phase, while bilinear takes its position and fraction from bilinearSpot. at()
 * checks every tap against the image and treats outside taps as transparent. insideRow skips those
 * checks and passes whole rows to the vector kernels when fastPaths provides them, otherwise
 * looping over the unchecked scalar templates, so callers may use it only where every tap within
 * reach() lies inside.
 */
#include "platform/gfx/detail/image_filter.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/fast_paths.h"

namespace platform::gfx::detail {

namespace {

// 1.0 in 16.16 fixed point.
constexpr int32_t kOne = 1 << 16;

// The share of a box of width r (image pixels) centred at 0 that falls in
// the image pixel centred at x.
double boxShare(double x, double r) {
    // Overlap of the unit pixel around x with the box [-r/2, r/2], capped at min(r, 1). For r = 2:
    // x = 0 gives 1, x = 1 gives 0.5, x = 1.5 gives 0.
    return std::max(0.0, std::min(std::min(r, 1.0), std::min((r + 1) / 2 - x, (r + 1) / 2 + x)));
}

// The blue and red channels, and the green and alpha ones, 32 bits apart:
// each lane takes a weighted sum of up to 255 x 2^16 without spilling.
inline uint64_t lanesBR(uint32_t p) { return (p & 0xFFu) | (uint64_t(p & 0xFF0000u) << 16); }
// The weights used with these lanes sum to 65536, so a lane holds at most 255 × 65536, which is
// below 2^32.
inline uint64_t lanesGA(uint32_t p) { return ((p >> 8) & 0xFFu) | (uint64_t(p >> 24) << 32); }

}  // namespace

ImageFilter::ImageFilter(const host::Surface& image, bool nearest, double shrinkX, double shrinkY)
    : pixels_(image.pixels), width_(image.width), height_(image.height), stride_(image.stride) {
    // NaN or infinite factors count as the maximum shrink; all factors are clamped to [0, 16].
    shrinkX = std::clamp(std::isfinite(shrinkX) ? shrinkX : 16.0, 0.0, 16.0);
    shrinkY = std::clamp(std::isfinite(shrinkY) ? shrinkY : 16.0, 0.0, 16.0);
    // Below 3/4 of the size the box kernel takes over from bilinear.
    if (shrinkX < 1.0 / 0.75) shrinkX = 1.0;
    if (shrinkY < 1.0 / 0.75) shrinkY = 1.0;
    if (nearest) {
        kind_ = Kind::Nearest;
    } else if (shrinkX == 1.0 && shrinkY == 1.0) {
        kind_ = Kind::Bilinear;
    } else {
        kind_ = Kind::Box;
        kx_ = boxKernel(shrinkX);
        ky_ = boxKernel(shrinkY);
        // Half the wider kernel plus two pixels of margin; shrink 3 gives width 4 and reach 4.
        reach_ = std::max(kx_.width, ky_.width) / 2 + 2;
    }
    // A vector row may be null on this CPU, and insideRow then falls back to the scalar loop.
    const int bits = fastPaths().vectorBits;
    if (kind_ == Kind::Bilinear) bilinearRow_ = vectorBilinearRow(bits);
    if (kind_ == Kind::Box) boxRow_ = vectorBoxRow(bits);
}

ImageFilter::Kernel ImageFilter::boxKernel(double r) {
    Kernel k;
    // One tap more than the box width, rounded up: r = 1.5 gives 3 taps.
    k.width = int(std::ceil(r + 1));
    while (r * (1 << k.phaseBits) <= 128.0) ++k.phaseBits;
    const int phases = 1 << k.phaseBits;
    k.weights.resize(size_t(phases) * k.width);
    for (int i = 0; i < phases; ++i) {
        int32_t* w = k.weights.data() + size_t(i) * k.width;
        const double frac = (i + 0.5) / phases;
        // Offset of the first tap's centre from the sample point. For r = 1.5, phase 0 has frac ≈
        // 0.004 and taps at -0.504, 0.496 and 1.496, with shares 0.746, 0.754 and 0 (total 1.5).
        const double first = std::ceil(frac - k.width / 2.0 - 0.5) - frac + 0.5;
        double total = 0;
        for (int j = 0; j < k.width; ++j) {
            const double v = boxShare(first + j, r);
            total += v;
            w[j] = int32_t(v * 65536.0);
        }
        // Normalised in fixed point; the rounding left over goes to the middle tap.
        int32_t sum = 0;
        // Dividing by the total makes each phase sum to 1.0; truncation leaves a small shortfall
        // that the middle tap absorbs, so every phase sums exactly to kOne.
        for (int j = 0; j < k.width; ++j) sum += (w[j] = int32_t(w[j] * (1 / total)));
        w[k.width / 2] += kOne - sum;
    }
    return k;
}

template <bool Checked>
uint32_t ImageFilter::bilinear(int32_t x, int32_t y) const {
    const BilinearSpot at = bilinearSpot(x, y);
    // The spot's fractions widened to 8 bits, so the four weights below sum to 256 × 256.
    const uint32_t fx = at.fx << (8 - kBilinearBits), fy = at.fy << (8 - kBilinearBits);
    const int ix = at.x, iy = at.y;
    uint32_t tl, tr, bl, br;
    if constexpr (Checked) {
        tl = pixelOrClear(ix, iy);
        tr = pixelOrClear(ix + 1, iy);
        bl = pixelOrClear(ix, iy + 1);
        br = pixelOrClear(ix + 1, iy + 1);
    } else {
        // The unchecked path reads the 2×2 block directly, so (ix+1, iy+1) must lie inside the
        // image.
        const auto* top = reinterpret_cast<const uint32_t*>(pixels_ + size_t(iy) * stride_) + ix;
        const auto* bottom =
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(top) + stride_);
        tl = top[0];
        tr = top[1];
        bl = bottom[0];
        br = bottom[1];
    }
    // Four transparent taps give transparent at once.
    if ((tl | tr | bl | br) == 0) return 0;
    const uint64_t wtl = (256 - fx) * (256 - fy), wtr = fx * (256 - fy), wbl = (256 - fx) * fy,
                   wbr = fx * fy;
    const uint64_t br64 =
        lanesBR(tl) * wtl + lanesBR(tr) * wtr + lanesBR(bl) * wbl + lanesBR(br) * wbr;
    const uint64_t ga64 =
        lanesGA(tl) * wtl + lanesGA(tr) * wtr + lanesGA(bl) * wbl + lanesGA(br) * wbr;
    // Each channel is bits 16–23 of its lane, which truncates the sum rather than rounding it.
    return uint32_t((br64 >> 16) & 0xFF) | uint32_t((ga64 >> 16) & 0xFF) << 8 |
           uint32_t((br64 >> 48) & 0xFF) << 16 | uint32_t((ga64 >> 48) & 0xFF) << 24;
}

template <bool Checked>
uint32_t ImageFilter::box(int32_t x, int32_t y) const {
    // Each axis picks its phase's weights and the index of its first tap.
    const BoxSpot sx = boxSpot(taps(kx_), x), sy = boxSpot(taps(ky_), y);
    const int32_t *wx0 = sx.weights, *wy = sy.weights;
    const int x1 = sx.first, y1 = sy.first;
    int64_t b = 0, g = 0, r = 0, a = 0;
    for (int i = 0; i < ky_.width; ++i) {
        const int64_t fy = wy[i];
        // Zero weights (the slack taps of a phase) are skipped, and in the checked path they are
        // never read.
        if (fy == 0) continue;
        const int py = y1 + i;
        // The unsigned compare rejects negative rows too; outside taps add nothing and the weights
        // are not renormalised, so edge samples fade toward transparent.
        if (Checked && unsigned(py) >= unsigned(height_)) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(pixels_ + size_t(py) * stride_);
        for (int j = 0; j < kx_.width; ++j) {
            const int64_t fx = wx0[j];
            if (fx == 0) continue;
            const int px = x1 + j;
            if (Checked && unsigned(px) >= unsigned(width_)) continue;
            const uint32_t p = row[px];
            const int64_t f = boxWeight(fx, fy);
            b += int64_t(p & 0xFF) * f;
            g += int64_t((p >> 8) & 0xFF) * f;
            r += int64_t((p >> 16) & 0xFF) * f;
            a += int64_t(p >> 24) * f;
        }
    }
    // Adding 0x8000 before the shift rounds half up; the clamp keeps each channel in 0–255.
    auto ch = [](int64_t v) { return uint32_t(std::clamp<int64_t>((v + 0x8000) >> 16, 0, 255)); };
    return ch(b) | ch(g) << 8 | ch(r) << 16 | ch(a) << 24;
}

uint32_t ImageFilter::at(int32_t x, int32_t y) const {
    switch (kind_) {
        case Kind::Nearest:
            // Subtracting one unit first puts a point exactly on a pixel boundary in the pixel
            // before it: x = 0x10000 (1.0) picks pixel 0.
            return pixelOrClear((x - 1) >> 16, (y - 1) >> 16);
        case Kind::Bilinear:
            return bilinear<true>(x, y);
        case Kind::Box:
            return box<true>(x, y);
    }
    return 0;
}

void ImageFilter::insideRow(int32_t x, int32_t y, int32_t dx, int32_t dy, int n,
                            uint32_t* out) const {
    switch (kind_) {
        case Kind::Nearest:
            for (int k = 0; k < n; ++k, x += dx, y += dy)
                out[k] = pixel((x - 1) >> 16, (y - 1) >> 16);
            return;
        case Kind::Bilinear:
            if (bilinearRow_) return bilinearRow_(pixels_, stride_, x, y, dx, dy, n, out);
            for (int k = 0; k < n; ++k, x += dx, y += dy) out[k] = bilinear<false>(x, y);
            return;
        case Kind::Box:
            if (boxRow_)
                return boxRow_(pixels_, stride_, taps(kx_), taps(ky_), x, y, dx, dy, n, out);
            for (int k = 0; k < n; ++k, x += dx, y += dy) out[k] = box<false>(x, y);
            return;
    }
}

}  // namespace platform::gfx::detail
