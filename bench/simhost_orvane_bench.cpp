// One frame of the five orvane gauges at their natural sizes: the host's
// frame (the gauges' callbacks, the text fields' callbacks, the keypad's
// autopilot watch) and its drawing of their elements, with both MFD pages
// open so every legend shows, on the A-A page so the radar texts are made.
#include <benchmark/benchmark.h>

#include <string>

#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/simulator.h"

namespace {

using namespace simhost;

const char* kPanel =
    "[Window00]\nsize=461,184\n"
    "gauge00=orvane!Left EFIS, 0, 0\n"
    "gauge01=orvane!Right EFIS, 152, 0\n"
    "gauge02=orvane!DED, 304, 0\n"
    "gauge03=orvane!Control Panel, 304, 55\n"
    "gauge04=orvane!Button Bar, 0, 147\n"
    "[Window01]\nident=10200\nsize=10,10\nvisible=1\n"
    "[Window02]\nident=10201\nsize=10,10\nvisible=1\n";

const char* kScenario =
    "duration 86400\n0 set com1_frequency 118.72\n0 set nav1_frequency 110.5\n"
    "0 set indicated_airspeed 250\n0 set indicated_altitude 9900\n0 set altitude 10000\n"
    "0 set ground_speed 300\n0 named \"Radar Mode\" 3\n0 named \"Radar Target Distance\" 12\n"
    "0 named \"Radar Target Speed\" 400\n0 named \"Radar Target Altitude\" 1000\n"
    "0.5 click 0 \"orvane!Button Bar\" 174 17\n";

struct Fixture {
    Simulator sim{parsePanel(kPanel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 18.0}};
    FrameLoop loop{sim};
    int64_t frame = 0;
    Fixture() {
        loop.start();
        for (; frame < 18; ++frame) loop.step(frame);
    }
    ~Fixture() { loop.finish(); }
};

void BM_OrvaneFrame(benchmark::State& state) {
    Fixture fx;
    for (auto _ : state) {
        fx.loop.step(fx.frame++);
        WindowPicture pic = composeWindow(fx.sim.windows()[0]);
        benchmark::DoNotOptimize(pic.pixels.data());
    }
}
BENCHMARK(BM_OrvaneFrame)->Unit(benchmark::kMicrosecond);

// The callbacks alone, without the drawing.
void BM_OrvaneCallbacks(benchmark::State& state) {
    Fixture fx;
    for (auto _ : state) fx.loop.step(fx.frame++);
}
BENCHMARK(BM_OrvaneCallbacks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
