#include "simhost/element_paint.h"

#include <algorithm>
#include <cmath>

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
    return gauge_.preparedImages().get(bitmap, e.imageFlags & host::kImageUseTransparency,
                                       elementBrightness(e.imageFlags, lighting_));
}

void ElementPaint::drawImage(const gfx::Bitmap* bitmap, const gfx::Matrix& place) {
    // Only the part that can show is turned and filtered.
    const VisiblePart part = gauge_.preparedImages().visiblePart(bitmap);
    if (!part.bitmap) return;
    gfx::Matrix m = gaugeTransform();
    m.multiply(place);
    graphics_.setTransform(m);
    graphics_.drawImage(part.bitmap, float(part.x), float(part.y));
}

void ElementPaint::drawThroughMask(const BitmapImage& mask, host::Point at,
                                   const std::function<void(gfx::Graphics&)>& content) {
    // The mask's box in window pixels, cut to the gauge and the picture.
    const double sx = gauge_.scaleX(), sy = gauge_.scaleY();
    const int x0 = gauge_.x() + static_cast<int>(std::lround(at.x * sx));
    const int y0 = gauge_.y() + static_cast<int>(std::lround(at.y * sy));
    const int w = std::max(1, static_cast<int>(std::lround(mask.width * sx)));
    const int h = std::max(1, static_cast<int>(std::lround(mask.height * sy)));
    const int left = std::max({x0, gauge_.x(), 0});
    const int top = std::max({y0, gauge_.y(), 0});
    const int right = std::min({x0 + w, gauge_.x() + gauge_.width(), picture_.width});
    const int bottom = std::min({y0 + h, gauge_.y() + gauge_.height(), picture_.height});
    if (left >= right || top >= bottom) return;

    gfx::Bitmap layer(w, h, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> g;
    if (!layer.valid() || gfx::Graphics::createUnrecorded(layer.surface(), &g) != gfx::Status::Ok)
        return;
    g->scaleTransform(float(double(w) / mask.width), float(double(h) / mask.height));
    g->translateTransform(float(-at.x), float(-at.y));
    content(*g);

    for (int py = top; py < bottom; ++py) {
        const int ly = py - y0;
        const int my = static_cast<int>(int64_t(ly) * mask.height / h);
        const auto* src =
            reinterpret_cast<const uint32_t*>(layer.pixels() + size_t(ly) * layer.stride());
        uint32_t* dst = picture_.pixels.data() + size_t(py) * picture_.width;
        for (int px = left; px < right; ++px) {
            const int lx = px - x0;
            const int mx = static_cast<int>(int64_t(lx) * mask.width / w);
            if ((mask.pixels[size_t(my) * mask.width + mx] & 0xFFFFFFu) == 0) continue;
            const uint32_t s = src[lx];
            const uint32_t a = s >> 24;
            if (a == 0) continue;
            if (a == 255) {
                dst[px] = s;
                continue;
            }
            auto ch = [&](int shift) {
                const uint32_t v =
                    ((s >> shift) & 255) + (((dst[px] >> shift) & 255) * (255 - a) + 127) / 255;
                return std::min<uint32_t>(v, 255) << shift;
            };
            dst[px] = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    }
}

}  // namespace simhost
