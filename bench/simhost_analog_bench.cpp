// One frame of all eleven analog gauges at their natural sizes: the
// module's element callbacks (a host tick) and simhost composing the
// picture, with every value moving from frame to frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/fast_paths.h"
#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/simulator.h"

namespace {

using namespace simhost;

const char* kPanel =
    "[Window00]\nsize=1200,660\n"
    "gauge00=analog!ADI, 0, 0\ngauge01=analog!Color ADI, 280, 0\ngauge02=analog!ASI, 580, 0\n"
    "gauge03=analog!Altimeter, 880, 0\ngauge04=analog!Fuel Flow 1, 0, 320\n"
    "gauge05=analog!AOA, 290, 320\ngauge06=analog!F16FuelFlow, 330, 320\n"
    "gauge07=analog!RPM1, 380, 320\ngauge08=analog!Stick, 670, 320\n"
    "gauge09=analog!Throttle, 930, 320\ngauge10=analog!Standby ADI, 290, 420\n";

// Everything the gauges read changes over a long run, so needles, drums,
// sprites and sliders move every frame.
const char* kScenario =
    "duration 86400\n"
    "0 set indicated_airspeed 60\n86400 set indicated_airspeed 800\n"
    "0 set indicated_altitude 0\n86400 set indicated_altitude 50000\n"
    "0 set pitch -30\n86400 set pitch 30\n0 set bank -60\n86400 set bank 60\n"
    "0 set vertical_speed -3000\n86400 set vertical_speed 3000\n"
    "0 set fuel_flow 0\n86400 set fuel_flow 12000\n0 set engine1_n1 0\n"
    "86400 set engine1_n1 100\n0 set flight_director_pitch 10\n"
    "0 set flight_director_bank -20\n0 set stick_x -100\n86400 set stick_x 100\n"
    "0 set stick_y 100\n86400 set stick_y -100\n0 set throttle 0\n86400 set throttle 100\n";

// /1: turned and moved bitmaps filtered straight into the picture; /0: all
// through cairo's general path, for the comparison in one run.
void BM_AnalogFrame(benchmark::State& state) {
    platform::gfx::setFastPaths({.directTransform = state.range(0) != 0});
    Simulator sim(parsePanel(kPanel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 18.0});
    FrameLoop loop{sim};
    loop.start();
    int64_t frame = 0;
    for (auto _ : state) {
        loop.step(frame++);
        WindowPicture pic = composeWindow(sim.windows()[0]);
        benchmark::DoNotOptimize(pic.pixels.data());
    }
    loop.finish();
    platform::gfx::setFastPaths({});
}
BENCHMARK(BM_AnalogFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The two halves apart: the host tick with the callbacks, and the picture.
void BM_AnalogTick(benchmark::State& state) {
    Simulator sim(parsePanel(kPanel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 18.0});
    FrameLoop loop{sim};
    loop.start();
    int64_t frame = 0;
    for (auto _ : state) loop.step(frame++);
    loop.finish();
}
BENCHMARK(BM_AnalogTick)->Unit(benchmark::kMicrosecond);

void BM_AnalogPicture(benchmark::State& state) {
    Simulator sim(parsePanel(kPanel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 18.0});
    FrameLoop loop{sim};
    loop.start();
    for (int64_t frame = 0; frame < 18 * 60; ++frame) loop.step(frame);
    for (auto _ : state) {
        WindowPicture pic = composeWindow(sim.windows()[0]);
        benchmark::DoNotOptimize(pic.pixels.data());
    }
    loop.finish();
}
BENCHMARK(BM_AnalogPicture)->Unit(benchmark::kMicrosecond);

// Each gauge's picture alone, at its natural size on a window of that size,
// to see where the frame's time goes.
const char* kGauges[] = {"ADI",         "Color ADI", "ASI",   "Altimeter", "Fuel Flow 1", "AOA",
                         "F16FuelFlow", "RPM1",      "Stick", "Throttle",  "Standby ADI"};

void BM_AnalogGaugePicture(benchmark::State& state) {
    const char* name = kGauges[state.range(0)];
    state.SetLabel(name);
    const std::string panel =
        std::string("[Window00]\nsize=300,320\ngauge00=analog!") + name + ", 0, 0\n";
    Simulator sim(parsePanel(panel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 18.0});
    FrameLoop loop{sim};
    loop.start();
    for (int64_t frame = 0; frame < 18 * 60; ++frame) loop.step(frame);
    for (auto _ : state) {
        WindowPicture pic = composeWindow(sim.windows()[0]);
        benchmark::DoNotOptimize(pic.pixels.data());
    }
    loop.finish();
}
BENCHMARK(BM_AnalogGaugePicture)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
