#pragma once
// What drawing one gauge's elements needs: the window's picture, a graphics
// on it, the gauge (its place and scale) and its prepared bitmaps. Every
// element kind draws in gauge units (its background bitmap's pixels); the
// gauge's transform scales them to the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/graphics.h"
#include "simhost/gauge_instance.h"

namespace simhost {

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB
};

class ElementPaint {
  public:
    // The graphics must draw on the picture's pixels.
    ElementPaint(WindowPicture& picture, platform::gfx::Graphics& graphics, GaugeInstance& gauge,
                 double lighting);

    WindowPicture& picture() { return picture_; }
    GaugeInstance& gauge() { return gauge_; }
    platform::gfx::Graphics& graphics() { return graphics_; }
    double lighting() const { return lighting_; }

    // The element's bitmap as it is drawn (transparency, lighting), or null.
    const platform::gfx::Bitmap* image(const BitmapImage* bitmap, const host::ElementHeader& e);

    // Draws the bitmap with `place` mapping its pixels to gauge units.
    void drawImage(const platform::gfx::Bitmap* bitmap, const platform::gfx::Matrix& place);

    // Draws `content` (on a graphics in gauge units) seen through a mask
    // placed at `at`: it shows where the mask is not black.
    void drawThroughMask(const BitmapImage& mask, host::Point at,
                         const std::function<void(platform::gfx::Graphics&)>& content);

    // The gauge's transform: gauge units to window pixels.
    platform::gfx::Matrix gaugeTransform() const;

  private:
    WindowPicture& picture_;
    platform::gfx::Graphics& graphics_;
    GaugeInstance& gauge_;
    double lighting_;
};

}  // namespace simhost
