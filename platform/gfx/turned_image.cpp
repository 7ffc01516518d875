#include "platform/gfx/turned_image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::gfx {

namespace {

// Beyond this the 16.16 sample points of the filter would overflow.
constexpr double kMaxCoordinate = 16000.0;
// Slack on the interval ends, far above the rounding of the fixed points.
constexpr double kSlack = 0.02;
constexpr int kMinSide = 8;

std::array<double, 6> inverseOf(const Matrix& m) {
    const auto e = m.elements();
    const double a = e[0], b = e[1], c = e[2], d = e[3], tx = e[4], ty = e[5];
    const double det = a * d - b * c;
    if (!std::isfinite(det) || det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// On the pixel grid: drawn 1:1 at whole-pixel offsets, unfiltered.
bool onGrid(const Matrix& m) {
    const auto e = m.elements();
    return e[0] == 1 && e[1] == 0 && e[2] == 0 && e[3] == 1 && std::floor(e[4]) == e[4] &&
           std::floor(e[5]) == e[5];
}

detail::ImageFilter filterFor(const Bitmap& image, const Matrix& toDevice) {
    const auto inv = inverseOf(toDevice);
    return detail::ImageFilter(*image.surface(), onGrid(toDevice), std::hypot(inv[0], inv[2]),
                               std::hypot(inv[1], inv[3]));
}

detail::QuadCoverage outline(const Bitmap& image, const Matrix& toDevice) {
    const float w = float(image.width()), h = float(image.height());
    PointF c[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    toDevice.transformPoints(c, 4);
    return detail::QuadCoverage(c);
}

// A pixel's colour with each channel scaled by coverage/255, rounded.
uint32_t scaled(uint32_t p, int coverage) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((((p >> shift) & 255) * uint32_t(coverage) + 127) / 255) << shift;
    return out;
}

}  // namespace

TurnedImage::TurnedImage(const Bitmap& image, const Matrix& toDevice)
    : image_(image), filter_(filterFor(image, toDevice)), cover_(outline(image, toDevice)) {
    if (!image.valid() || image.format() != host::PixelFormat::Argb32 || !toDevice.isInvertible())
        return;
    // Cairo treats slivers narrower than its filter specially; they are rare
    // and cheap, so cairo draws them.
    if (image.width() < kMinSide || image.height() < kMinSide) return;
    const auto inv = inverseOf(toDevice);
    const float w = float(image.width()), h = float(image.height());
    PointF c[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    toDevice.transformPoints(c, 4);
    double lx = c[0].x, hx = lx, ly = c[0].y, hy = ly;
    for (const PointF& p : c) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        lx = std::min(lx, double(p.x));
        hx = std::max(hx, double(p.x));
        ly = std::min(ly, double(p.y));
        hy = std::max(hy, double(p.y));
    }
    if (std::max({std::fabs(lx), std::fabs(hx), std::fabs(ly), std::fabs(hy), double(w),
                  double(h)}) > kMaxCoordinate)
        return;
    for (int k = 0; k < 6; ++k) {
        inv_[k] = inv[k];
        if (!std::isfinite(inv[k]) || std::fabs(inv[k]) > kMaxCoordinate * 4) return;
        fixed_[k] = std::llround(inv[k] * 65536.0);
    }
    x0_ = int(std::floor(lx)) - 1;
    y0_ = int(std::floor(ly)) - 1;
    x1_ = int(std::ceil(hx)) + 1;
    y1_ = int(std::ceil(hy)) + 1;
    // Half the image-space extent of one device pixel, along u and v.
    halfU_ = 0.5 * (std::fabs(inv[0]) + std::fabs(inv[2]));
    halfV_ = 0.5 * (std::fabs(inv[1]) + std::fabs(inv[3]));
    reach_ = filter_.reach();
    usable_ = true;
}

TurnedImage::Span TurnedImage::within(double u0, double v0, int n, double uLo, double uHi,
                                      double vLo, double vHi) const {
    double lo = 0, hi = n - 1;
    auto cut = [&](double start, double step, double a, double b) {
        if (step == 0) {
            if (start < a || start > b) hi = -1;
            return;
        }
        double k0 = (a - start) / step, k1 = (b - start) / step;
        if (k0 > k1) std::swap(k0, k1);
        lo = std::max(lo, k0);
        hi = std::min(hi, k1);
    };
    cut(u0, inv_[0], uLo, uHi);
    cut(v0, inv_[1], vLo, vHi);
    if (hi < lo) return {0, 0};
    return {int(std::ceil(lo)), int(std::floor(hi)) + 1};
}

void TurnedImage::row(int x, int y, int n, uint32_t* out) const {
    std::fill(out, out + n, 0u);
    if (!usable_ || n <= 0) return;
    const double w = image_.width(), h = image_.height();
    // Image point of the first pixel's centre.
    const double cx = x + 0.5, cy = y + 0.5;
    const double u0 = inv_[0] * cx + inv_[2] * cy + inv_[4];
    const double v0 = inv_[1] * cx + inv_[3] * cy + inv_[5];
    // Pixels the outline may reach, and those wholly inside it with every
    // filter tap inside the image.
    const Span reach = within(u0, v0, n, -halfU_ - kSlack, w + halfU_ + kSlack, -halfV_ - kSlack,
                              h + halfV_ + kSlack);
    if (reach.to <= reach.from) return;
    const double mu = std::max(halfU_, reach_) + kSlack, mv = std::max(halfV_, reach_) + kSlack;
    Span inner = within(u0, v0, n, mu, w - mu, mv, h - mv);
    if (inner.to <= inner.from) inner = {reach.from, reach.from};
    // Fixed-point image point of the first pixel, then a step per pixel.
    const int64_t fx =
        (fixed_[0] * (2 * int64_t(x) + 1) + fixed_[2] * (2 * int64_t(y) + 1)) / 2 + fixed_[4];
    const int64_t fy =
        (fixed_[1] * (2 * int64_t(x) + 1) + fixed_[3] * (2 * int64_t(y) + 1)) / 2 + fixed_[5];
    auto point = [&](int k, int32_t* px, int32_t* py) {
        *px = int32_t(fx + fixed_[0] * k);
        *py = int32_t(fy + fixed_[1] * k);
    };
    // The outline's crossings of this row, measured once for its edge pixels.
    const bool edges = reach.from < inner.from || std::max(inner.to, reach.from) < reach.to;
    const detail::QuadCoverage::Row band = edges ? cover_.row(y) : detail::QuadCoverage::Row{};
    auto edge = [&](int k) {
        const int coverage = band.at(x + k);
        if (coverage == 0) return 0u;
        int32_t px, py;
        point(k, &px, &py);
        const uint32_t s = filter_.at(px, py);
        return coverage == 255 ? s : scaled(s, coverage);
    };
    for (int k = reach.from; k < inner.from; ++k) out[k] = edge(k);
    if (inner.to > inner.from) {
        int32_t px, py;
        point(inner.from, &px, &py);
        filter_.insideRow(px, py, int32_t(fixed_[0]), int32_t(fixed_[1]), inner.to - inner.from,
                          out + inner.from);
    }
    for (int k = std::max(inner.to, reach.from); k < reach.to; ++k) out[k] = edge(k);
}

}  // namespace platform::gfx
