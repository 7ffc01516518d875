// The display frame's cost on the gauge thread: one draw call of a display
// whose render thread and double buffering are on (a back-buffer copy and a
// wake-up), against one image copy of the same surface; and a full paint of
// the debug gauge. Argument 0 takes cairo's general path, 1 the direct copy
// with plain rows, 2 the direct copy with the CPU's vector rows; x_memcpy
// is the time against a memcpy of the surface's bytes measured in the same
// run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/graphics.h"
#include "tests/zentra/frame/frame_host.h"
#include "zentra/debug/debug_display.h"
#include "zentra/frame/display_base.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

namespace gfx = platform::gfx;
using zentra::liveSnapshot;

// A surface as the host makes it: 24-bit RGB, rows 4-byte aligned.
struct Surface {
    explicit Surface(int side) {
        surface.header.type = host::ElementType::StaticImage;
        surface.header.imageFlags = host::kImageCreateDibSection;
        pixels.width = side;
        pixels.height = side;
        pixels.stride = (side * 3 + 3) & ~3;
        pixels.format = host::PixelFormat::Rgb24;
        store.assign(size_t(pixels.stride) * side, 0);
        pixels.pixels = store.data();
        surface.hdc = &pixels;
        surface.imageWidth = side;
        surface.imageHeight = side;
        background.header.children = surfaceList;
        header.elementList = list;
    }
    std::vector<uint8_t> store;
    host::Surface pixels{};
    host::StaticImage surface{};
    host::ElementHeader* surfaceList[2] = {&surface.header, nullptr};
    host::StaticImage background{};
    host::ElementHeader* list[2] = {&background.header, nullptr};
    host::GaugeHeader header{};
};

// Microseconds of one memcpy of the surface's bytes, the best of many.
double memcpyMicros(const Surface& surface) {
    std::vector<uint8_t> to(surface.store.size());
    double best = 1e9;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), surface.store.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        best = std::min(
            best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                      .count());
    }
    return best;
}

// Wall microseconds of the measured calls: their sum and the best one.
struct CallTimes {
    double totalUs = 0;
    double bestUs = 1e9;
    // Times one call of f.
    template <class F>
    void time(F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        totalUs += us;
        bestUs = std::min(bestUs, us);
    }
};

// The calls against a memcpy of the same surface: x_memcpy takes the mean
// call, x_memcpy_best the best one, which like the memcpy's best leaves out
// the time other processes took the core.
void reportAgainstMemcpy(benchmark::State& state, const Surface& surface, const CallTimes& t) {
    const double memcpyUs = memcpyMicros(surface);
    const double us = t.totalUs / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["memcpy_us"] = memcpyUs;
    state.counters["x_memcpy"] = us / memcpyUs;
    state.counters["x_memcpy_best"] = t.bestUs / memcpyUs;
}

// The fast paths as the argument says, back on at the end.
struct FastPathSwitch {
    explicit FastPathSwitch(benchmark::State& state) {
        const int64_t arg = state.range(0);
        gfx::setFastPaths(gfx::FastPaths{.directCopy = arg != 0, .vectorBits = arg == 2 ? 512 : 0});
    }
    ~FastPathSwitch() { gfx::setFastPaths(gfx::FastPaths{}); }
};

// An instrument with some drawing to do on its thread.
class BusyDisplay : public zentra::DisplayBase {
  public:
    BusyDisplay() : DisplayBase(nullptr, zentra::DisplayType::Nd) {}
    ~BusyDisplay() override { shutdown(); }
    void renderInstrument() override {
        frameCanvas().clear(0xFF000000u);
        for (int i = 0; i < 16; ++i) frameCanvas().fillRectangle(&brush_, i * 60.0f, 0, 30, 1024);
    }

  private:
    gfx::SolidBrush brush_{0xFF00FF00u};
};

void GaugeThreadDrawCall1024(benchmark::State& state) {
    FastPathSwitch fast(state);
    zentra::frame_test::FrameHost host;
    host.viewMode = 2;
    liveSnapshot() = zentra::SimSnapshot{};
    Surface surface(1024);
    BusyDisplay display;
    display.loadSettings("no-such-file.ini");  // defaults: render thread and double buffering
    CallTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        display.waitForRender();  // the frame interval the host leaves the thread
        liveSnapshot().simTime += 1.0;
        state.ResumeTiming();
        times.time([&] { display.onDraw(&surface.header); });
    }
    reportAgainstMemcpy(state, surface, times);
}
BENCHMARK(GaugeThreadDrawCall1024)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ImageCopy1024(benchmark::State& state) {
    FastPathSwitch fast(state);
    Surface surface(1024);
    gfx::Bitmap back(1024, 1024, host::PixelFormat::Rgb565);
    std::unique_ptr<gfx::Graphics> screen;
    gfx::Graphics::create(&surface.pixels, &screen);
    CallTimes times;
    for (auto _ : state) times.time([&] { screen->drawImage(&back, 0.0f, 0.0f); });
    reportAgainstMemcpy(state, surface, times);
}
BENCHMARK(ImageCopy1024)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void DebugPaint(benchmark::State& state) {
    zentra::frame_test::FrameHost host;
    host.viewMode = 2;
    liveSnapshot() = zentra::SimSnapshot{};
    Surface surface(int(state.range(0)));
    zentra::DebugDisplay display(nullptr);
    display.loadSettings("no-such-file.ini");
    for (int r = 0; r < 4; ++r) display.setRowText(r, "ALT 2871 FT");
    for (auto _ : state) {
        liveSnapshot().simTime += 1.0;
        display.onDraw(&surface.header);
    }
    display.shutdown();
}
BENCHMARK(DebugPaint)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
