#pragma once
// What the display benches share: a square ARGB bitmap with graphics and a
// canvas on it, and the measured loop of one complete render after the
// paint that powers the display and lays it out. Header only: each bench
// program is one source file.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/graphics.h"
#include "zentra/draw/canvas.h"

namespace display_bench {

struct PixelCanvas {
    explicit PixelCanvas(int pixels)
        : size(pixels), bitmap(pixels, pixels, host::PixelFormat::Argb32) {
        if (platform::gfx::Graphics::create(&bitmap, &graphics) == platform::gfx::Status::Ok)
            canvas.setGraphics(graphics.get());
    }
    // False (and the bench skipped) when the bitmap took no graphics.
    bool ready(benchmark::State& state) const {
        if (graphics == nullptr) state.SkipWithError("no graphics on the bitmap");
        return graphics != nullptr;
    }

    int size;
    platform::gfx::Bitmap bitmap;
    std::unique_ptr<platform::gfx::Graphics> graphics;
    zentra::Canvas canvas;
};

// Paints the display once on the canvas as the frame makes it (powered, laid
// out, its copies taken): renderInstrument alone is left to measure.
template <class Display>
void prepareRender(Display& display, PixelCanvas& target) {
    display.setCanvas(&target.canvas, target.size, target.size);
    display.updatePowerState();
    display.paint();
    display.waitForRender();
}

// Measures renderInstrument alone, after prepareRender.
template <class Display>
void measureRender(benchmark::State& state, Display& display, PixelCanvas& target) {
    prepareRender(display, target);
    for (auto _ : state) display.renderInstrument();
    display.setCanvas(nullptr, 0, 0);
}

}  // namespace display_bench
