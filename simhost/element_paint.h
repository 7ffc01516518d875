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

    // Draws the bitmap, with `place` mapping its pixels to gauge units, seen
    // through a mask placed at `at`: it shows where the mask is not black.
    void drawImageThroughMask(const BitmapImage& mask, host::Point at,
                              const platform::gfx::Bitmap& bitmap,
                              const platform::gfx::Matrix& place);

    // The gauge's transform: gauge units to window pixels.
    platform::gfx::Matrix gaugeTransform() const;

  private:
    // The general path of drawImageThroughMask: `content` drawn by cairo on
    // a graphics in gauge units, into a layer of the mask's size.
    void drawThroughMask(const BitmapImage& mask, host::Point at,
                         const std::function<void(platform::gfx::Graphics&)>& content);
    // The mask's box in window pixels: where it lies whole (x0, y0, w, h)
    // and the part of it on the gauge and the picture (left to bottom).
    struct MaskBox {
        int x0, y0, w, h, left, top, right, bottom;
        bool empty() const { return left >= right || top >= bottom; }
    };
    MaskBox maskBox(const BitmapImage& mask, host::Point at) const;
    // Composes src(px, py) over the picture where the mask shows. rowOf(py,
    // from, n, row) fills row[0, n) with the pixels from px = from; it is
    // asked only for the stretch between the row's first and last shown
    // pixels.
    void composeThroughMask(
        const BitmapImage& mask, const MaskBox& box,
        const std::function<void(int py, int from, int n, uint32_t* row)>& rowOf);

    WindowPicture& picture_;
    platform::gfx::Graphics& graphics_;
    GaugeInstance& gauge_;
    double lighting_;
};

}  // namespace simhost
