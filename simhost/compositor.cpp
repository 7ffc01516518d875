/*
 * Paints a panel window into an ARGB pixel buffer. It starts with the backdrop bitmap, or an
 * opaque fill of the layout's background colour, then draws each gauge's elements through a
 * graphics context that writes straight into that buffer. Each gauge is clipped to its own box,
 * with the transform reset between gauges. Elements are walked in stored order, and a hidden
 * element is skipped together with the deeper elements that follow it.
 */
#include "simhost/compositor.h"

#include <memory>

#include "simhost/element_drawing.h"

namespace simhost {
namespace {

namespace gfx = platform::gfx;

// Dispatches on the element type to its draw function, with one case for each element type.
void drawElement(ElementPaint& paint, const ElementState& st) {
    switch (st.element->type) {
        case host::ElementType::StaticImage:
            return drawStaticImage(paint, st);
        case host::ElementType::Needle:
            return drawNeedle(paint, st);
        case host::ElementType::Sprite:
            return drawSprite(paint, st);
        case host::ElementType::Slider:
            return drawSlider(paint, st);
        case host::ElementType::MovingImage:
            return drawMovingImage(paint, st);
        case host::ElementType::Icon:
            return drawIcon(paint, st);
        case host::ElementType::String:
            return drawStringField(paint, st);
    }
}

}  // namespace

WindowPicture composeWindow(const PanelWindow& window, double lighting) {
    WindowPicture pic;
    composeWindow(window, lighting, pic);
    return pic;
}

void composeWindow(const PanelWindow& window, double lighting, WindowPicture& pic) {
    pic.width = window.layout.width;
    pic.height = window.layout.height;
    if (window.backdrop) {
        window.backdrop->paint(pic.pixels, lighting);
    } else {
        // The alpha byte is forced to FF, so the fill is opaque whatever the background's top byte
        // holds.
        pic.pixels.assign(static_cast<size_t>(pic.width) * pic.height,
                          0xFF000000u | window.layout.background);
    }
    // The surface points at pic.pixels itself, with a stride of 4 bytes per pixel.
    host::Surface target{reinterpret_cast<uint8_t*>(pic.pixels.data()), pic.width, pic.height,
                         pic.width * 4, host::PixelFormat::Argb32};
    std::unique_ptr<gfx::Graphics> graphics;
    // If no graphics context can be made, the picture keeps only its background.
    if (gfx::Graphics::createUnrecorded(&target, &graphics) != gfx::Status::Ok) return;
    graphics->setSmoothingMode(gfx::SmoothingMode::AntiAlias);
    for (GaugeInstance* g : window.gauges) {
        // Reset so that one gauge's transform does not carry into the next gauge.
        graphics->resetTransform();
        graphics->setClip(
            gfx::RectF{float(g->x()), float(g->y()), float(g->width()), float(g->height())});
        ElementPaint paint(pic, *graphics, *g, lighting);
        int hiddenBelow = -1;  // depth of a hidden element whose subtree is skipped
        for (const ElementState& st : g->elements()) {
            // A subtree is the run of deeper elements after its root. An element hidden at depth 1
            // skips the depth 2 and 3 elements after it, until the next element at depth 1 or
            // less, which is checked again.
            if (hiddenBelow >= 0 && st.depth > hiddenBelow) continue;
            hiddenBelow = -1;
            if (st.element->imageFlags & host::kImageHidden) {
                hiddenBelow = st.depth;
                continue;
            }
            drawElement(paint, st);
        }
    }
}

}  // namespace simhost
