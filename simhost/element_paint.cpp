/*
 * Draws the bitmaps of one gauge's elements into the window picture. Plain images go through the
 * graphics with the gauge transform applied. Masked images use maskBox to find the mask's window
 * box. composeThroughMask then blends, row by row, only the pixels the mask shows. Its rows come
 * from a layer that a graphics renders into (drawThroughMask), or are sampled straight from a
 * turned bitmap when that fast path is available (drawImageThroughMask).
 */
#include "simhost/element_paint.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/fast_paths.h"
#include "platform/gfx/pixel_over.h"
#include "platform/gfx/turned_image.h"
#include "simhost/panel_lighting.h"

namespace simhost {

namespace gfx = platform::gfx;

ElementPaint::ElementPaint(WindowPicture& picture, gfx::Graphics& graphics, GaugeInstance& gauge,
                           double lighting)
    : picture_(picture), graphics_(graphics), gauge_(gauge), lighting_(lighting) {}

gfx::Matrix ElementPaint::gaugeTransform() const {
    gfx::Matrix m;
    m.translate(float(gauge_.x()), float(gauge_.y()));
    m.scale(float(gauge_.scaleX()), float(gauge_.scaleY()));
    return m;
}

const gfx::Bitmap* ElementPaint::image(const BitmapImage* bitmap, const host::ElementHeader& e) {
    // The prepared-image cache is keyed by the bitmap, whether its transparency flag is set, and
    // the brightness the lighting gives it.
    return gauge_.preparedImages().get(bitmap, e.imageFlags & host::kImageUseTransparency,
                                       elementBrightness(e.imageFlags, lighting_));
}

void ElementPaint::drawImage(const gfx::Bitmap* bitmap, const gfx::Matrix& place) {
    // Only the part that can show is turned and filtered.
    const VisiblePart part = gauge_.preparedImages().visiblePart(bitmap);
    if (!part.bitmap) return;
    gfx::Matrix m = gaugeTransform();
    // place maps bitmap pixels to gauge units, and the gauge transform maps those to the window.
    m.multiply(place);
    graphics_.setTransform(m);
    // Drawing the cropped part at its own offset puts it where the whole bitmap would have been.
    graphics_.drawImage(part.bitmap, float(part.x), float(part.y));
}

ElementPaint::MaskBox ElementPaint::maskBox(const BitmapImage& mask, host::Point at) const {
    // The mask's box in window pixels, cut to the gauge and the picture.
    const double sx = gauge_.scaleX(), sy = gauge_.scaleY();
    MaskBox b{};
    b.x0 = gauge_.x() + static_cast<int>(std::lround(at.x * sx));
    b.y0 = gauge_.y() + static_cast<int>(std::lround(at.y * sy));
    // Keeping at least one pixel stops a tiny mask from vanishing at a small scale. It also keeps
    // the divisions by b.w and b.h in composeThroughMask away from zero; for example, width 10 at
    // scale 0.04 rounds to 0 and becomes 1.
    b.w = std::max(1, static_cast<int>(std::lround(mask.width * sx)));
    b.h = std::max(1, static_cast<int>(std::lround(mask.height * sy)));
    // The box is clipped to the gauge's rectangle and to the picture, never below 0.
    b.left = std::max({b.x0, gauge_.x(), 0});
    b.top = std::max({b.y0, gauge_.y(), 0});
    b.right = std::min({b.x0 + b.w, gauge_.x() + gauge_.width(), picture_.width});
    b.bottom = std::min({b.y0 + b.h, gauge_.y() + gauge_.height(), picture_.height});
    return b;
}

void ElementPaint::composeThroughMask(const BitmapImage& mask, const MaskBox& b,
                                      const std::function<void(int, int, int, uint32_t*)>& rowOf) {
    std::vector<uint32_t> row(size_t(b.right - b.left));
    std::vector<int> column(size_t(b.right - b.left));
    for (int px = b.left; px < b.right; ++px)
        column[size_t(px - b.left)] = static_cast<int>(int64_t(px - b.x0) * mask.width / b.w);
    auto shows = [&](const uint32_t* maskRow, int px) {
        // A mask pixel shows when any of its colour bits is set, so only black hides.
        return (maskRow[column[size_t(px - b.left)]] & 0xFFFFFFu) != 0;
    };
    for (int py = b.top; py < b.bottom; ++py) {
        const int my = static_cast<int>(int64_t(py - b.y0) * mask.height / b.h);
        const uint32_t* maskRow = mask.pixels.data() + size_t(my) * mask.width;
        // Filtering is the cost: none where the mask hides the whole stretch.
        int from = b.left, to = b.right;
        while (from < to && !shows(maskRow, from)) ++from;
        while (to > from && !shows(maskRow, to - 1)) --to;
        // A row the mask hides completely never asks rowOf for pixels.
        if (from == to) continue;
        rowOf(py, from, to - from, row.data());
        uint32_t* dst = picture_.pixels.data() + size_t(py) * picture_.width;
        for (int px = from; px < to; ++px) {
            // Hidden pixels inside the stretch are still skipped one by one.
            if (!shows(maskRow, px)) continue;
            const uint32_t s = row[size_t(px - from)];
            // Fully transparent source pixels leave the picture as it is.
            if (s >> 24 != 0) dst[px] = gfx::overPixel(dst[px], s);
        }
    }
}

void ElementPaint::drawThroughMask(const BitmapImage& mask, host::Point at,
                                   const std::function<void(gfx::Graphics&)>& content) {
    const MaskBox b = maskBox(mask, at);
    if (b.empty()) return;
    // The layer covers the whole unclipped mask box, so it is indexed from x0, y0.
    gfx::Bitmap layer(b.w, b.h, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> g;
    // When the layer or its graphics cannot be made, nothing is drawn.
    if (!layer.valid() || gfx::Graphics::createUnrecorded(layer.surface(), &g) != gfx::Status::Ok)
        return;
    // Gauge units shifted so the mask's corner is at the layer's origin, then scaled to the mask's
    // size in window pixels.
    g->scaleTransform(float(double(b.w) / mask.width), float(double(b.h) / mask.height));
    g->translateTransform(float(-at.x), float(-at.y));
    content(*g);
    composeThroughMask(mask, b, [&](int py, int from, int n, uint32_t* row) {
        const auto* src =
            reinterpret_cast<const uint32_t*>(layer.pixels() + size_t(py - b.y0) * layer.stride());
        std::copy(src + (from - b.x0), src + (from - b.x0) + n, row);
    });
}

void ElementPaint::drawImageThroughMask(const BitmapImage& mask, host::Point at,
                                        const gfx::Bitmap& bitmap, const gfx::Matrix& place) {
    const MaskBox b = maskBox(mask, at);
    if (b.empty()) return;
    // Bitmap pixels to window pixels, as the layer of drawThroughMask sees them.
    gfx::Matrix toWindow;
    // This is the same mapping as drawThroughMask's layer, plus the box's window position, so the
    // turned image can be sampled directly in window pixels.
    toWindow.translate(float(b.x0), float(b.y0));
    toWindow.scale(float(double(b.w) / mask.width), float(double(b.h) / mask.height));
    toWindow.translate(float(-at.x), float(-at.y));
    toWindow.multiply(place);
    const gfx::TurnedImage turned(bitmap, toWindow);
    // The general path renders through a layer when the direct transform is switched off or the
    // turned image cannot be used.
    if (!gfx::fastPaths().directTransform || !turned.usable()) {
        drawThroughMask(mask, at, [&](gfx::Graphics& g) {
            g.multiplyTransform(place);
            g.drawImage(&bitmap, 0, 0);
        });
        return;
    }
    composeThroughMask(
        mask, b, [&](int py, int from, int n, uint32_t* row) { turned.row(from, py, n, row); });
}

}  // namespace simhost
