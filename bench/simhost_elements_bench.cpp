// simhost drawing the element fixture gauge: a whole frame at natural size
// and at 2x, and each element kind on its own, to judge what a cockpit of
// about 20 host-drawn gauges costs per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "simhost/compositor.h"
#include "simhost/element_drawing.h"
#include "simhost/frame_loop.h"
#include "simhost/simulator.h"

namespace {

using namespace simhost;

// Every value is set at time 0 only, so after the warm-up frames the gauge stays in one fixed
// state for all the measured compositions.
const char* kScenario =
    "duration 2\n0 set indicated_airspeed 55\n0 set indicated_altitude 129.5\n"
    "0 set pitch 7\n0 set bank 20\n0 raw 65 512\n0 set baro_inhg 29.92\n0 set battery_on 1\n";

// sim is declared before loop, so it is built first, which loop{sim} needs. The constructor then
// runs 18 frames, one simulated second at 18 fps, before any measurement.
struct Fixture {
    Simulator sim;
    FrameLoop loop{sim};
    explicit Fixture(int scale)
        : sim(parsePanel(panel(scale), "p.ini"), parseScenario(kScenario, "s.scn"),
              RunSettings{GAUGE_MODULE_DIR, 18.0}) {
        loop.start();
        for (int64_t f = 0; f < 18; ++f) loop.step(f);
    }
    ~Fixture() { loop.finish(); }
    static std::string panel(int scale) {
        // Window and gauge get the same size (scale 2 gives 640x480), so the one gauge covers the
        // whole window.
        const std::string w = std::to_string(320 * scale), h = std::to_string(240 * scale);
        return "[Window00]\nsize=" + w + "," + h + "\ngauge00=element_gauge!Elements, 0, 0, " + w +
               ", " + h + "\n";
    }
};

void BM_GaugeFrame(benchmark::State& state) {
    Fixture fx(static_cast<int>(state.range(0)));
    // No frame is stepped here: each pass composes the same state, so only the picture's cost is
    // timed.
    for (auto _ : state) {
        WindowPicture pic = composeWindow(fx.sim.windows()[0]);
        benchmark::DoNotOptimize(pic.pixels.data());
    }
}
BENCHMARK(BM_GaugeFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Every element of one kind drawn on a picture made once.
void BM_ElementKind(benchmark::State& state) {
    // Each benchmark argument becomes one element kind by a plain cast.
    const auto kind = static_cast<host::ElementType>(state.range(0));
    Fixture fx(1);
    GaugeInstance& g = *fx.sim.gauges()[0];
    WindowPicture pic = composeWindow(fx.sim.windows()[0]);
    // Wraps the composed picture's own pixels, 4 bytes a pixel for Argb32 so the stride is
    // width*4; the elements are then drawn over that picture, all set up outside the loop.
    host::Surface target{reinterpret_cast<uint8_t*>(pic.pixels.data()), pic.width, pic.height,
                         pic.width * 4, host::PixelFormat::Argb32};
    std::unique_ptr<platform::gfx::Graphics> graphics;
    platform::gfx::Graphics::createUnrecorded(&target, &graphics);
    ElementPaint paint(pic, *graphics, g, 0.0);
    int count = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter reports the elements drawn in one pass, not the total
        // across iterations.
        count = 0;
        for (const ElementState& st : g.elements()) {
            // Static images at depth 0 are neither drawn nor counted.
            if (st.element->type != kind ||
                (kind == host::ElementType::StaticImage && st.depth == 0))
                continue;
            ++count;
            switch (kind) {
                case host::ElementType::StaticImage:
                    drawStaticImage(paint, st);
                    break;
                case host::ElementType::Needle:
                    drawNeedle(paint, st);
                    break;
                case host::ElementType::Sprite:
                    drawSprite(paint, st);
                    break;
                case host::ElementType::Slider:
                    drawSlider(paint, st);
                    break;
                case host::ElementType::MovingImage:
                    drawMovingImage(paint, st);
                    break;
                case host::ElementType::Icon:
                    drawIcon(paint, st);
                    break;
                case host::ElementType::String:
                    drawStringField(paint, st);
                    break;
            }
        }
    }
    state.counters["elements"] = count;
}
BENCHMARK(BM_ElementKind)->ArgName("kind")->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
