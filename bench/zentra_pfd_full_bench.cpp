// One complete PFD paint with the default configuration on an ILS approach:
// on pixels at 1024, 512 and 560 square (560 also with values far beyond
// their sane ranges), and on the recording backend (the cost of the
// instrument logic without rasterising). Beside it, one complete ND paint
// (its compass) at 1024 square in each mode, and one complete EICAS paint at
// 1024 square (every instrument type of the default section, ten alerts
// listed), for the ratios to the PFD. Each display also at 256, 512 and
// 2048 square, for the cost against surface size. And the complete ND at 1024 square:
// a 50-waypoint plan, 30 traffic aircraft, needles, wind and fields. And the
// PFD at 1024 with the raster shortcuts off and on in turn, for their gain
// measured in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/nd_traffic_host.h"
#include "bench/pixel_canvas.h"
#include "bench/thread_cpu.h"
#include "platform/gfx/draw_record.h"
#include "platform/gfx/fast_paths.h"
#include "tests/support/approach_scene.h"
#include "tests/support/recording_graphics.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

using namespace zentra;
using display_bench::measureRender;
using display_bench::PixelCanvas;

SimSnapshot approach() { return test_support::approachScene(); }

const std::string& configPath() {
    static const std::string path = std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini";
    return path;
}

// The default configuration with lines put first in a section, written to
// a temporary file of that name.
std::string configWith(const char* section, const char* lines, const char* name) {
    std::ifstream in(configPath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string config = text.str();
    const std::string header = std::string("[") + section + "]\n";
    config.insert(config.find(header) + header.size(), lines);
    const std::string file = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(file, std::ios::binary) << config;
    return file;
}

// The default configuration with values far beyond their sane ranges put
// first in [PFD]: they read as the ranges' bounds, so a paint costs about
// what a sane one does.
const std::string& farBeyondPath() {
    static const std::string path =
        configWith("PFD",
                   "FMAColumns=2147483647\nHSIForegroundThickness=900000000000\n"
                   "ForegroundThickness=1e30\nSpeedTapeThickness=1e30\n"
                   "AltitudeTapeThickness=1e30\nHSIFontSize=100000\n"
                   "SpeedTapeFontSize=100000\nSpeedTapeScaleHeight=0.00001\n"
                   "SpeedTapeStep=0\nAltitudeTapeStep=-5\nSizeX=0.001\nSizeY=0.001\n",
                   "pfd-far-beyond.ini");
    return path;
}

void paintOnPixels(benchmark::State& state) {
    const int size = int(state.range(0));
    const std::string& config = state.range(1) != 0 ? farBeyondPath() : configPath();
    PixelCanvas target(size);
    if (!target.ready(state)) return;
    PfdDisplay pfd(nullptr);
    pfd.loadSettings(config.c_str());
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    measureRender(state, pfd, target);
}
// Second argument 1: every value far beyond its sane range.
BENCHMARK(paintOnPixels)
    ->Args({256, 0})
    ->Args({2048, 0})
    ->Args({1024, 0})
    ->Args({512, 0})
    ->Args({560, 0})
    ->Args({560, 1})
    ->Unit(benchmark::kMillisecond);

// Each iteration paints the PFD with every raster shortcut off, then on;
// the iteration's time is the paint with them on. x_before divides the
// best paint with them by the best without, so other processes' time drops
// out of the ratio; x_before_mean divides the means.
void pfdPaintShortcuts(benchmark::State& state) {
    PixelCanvas target(1024);
    if (!target.ready(state)) return;
    PfdDisplay pfd(nullptr);
    pfd.loadSettings(configPath().c_str());
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    prepareRender(pfd, target);
    const platform::gfx::FastPaths off{
        .directCopy = false, .directTransform = false, .clipShapes = false};
    auto paintMs = [&](const platform::gfx::FastPaths& paths) {
        platform::gfx::setFastPaths(paths);
        const double t = bench_support::threadCpuMs();
        pfd.renderInstrument();
        return bench_support::threadCpuMs() - t;
    };
    double bestOff = 1e300, bestOn = 1e300, sumOff = 0, sumOn = 0;
    for (auto _ : state) {
        const double msOff = paintMs(off);
        const double msOn = paintMs({});
        bestOff = std::min(bestOff, msOff), bestOn = std::min(bestOn, msOn);
        sumOff += msOff, sumOn += msOn;
        state.SetIterationTime(msOn / 1e3);
    }
    pfd.setCanvas(nullptr, 0, 0);
    state.counters["off_best_ms"] = bestOff;
    state.counters["on_best_ms"] = bestOn;
    state.counters["x_before"] = bestOn / bestOff;
    state.counters["x_before_mean"] = sumOn / sumOff;
}
BENCHMARK(pfdPaintShortcuts)->UseManualTime()->Unit(benchmark::kMillisecond);

void renderRecorded(benchmark::State& state) {
    test_support::RecordingGraphics recording(1024, 1024);
    Canvas canvas(recording.graphics.get());
    PfdDisplay pfd(nullptr);
    pfd.loadSettings(configPath().c_str());
    pfd.setCanvas(&canvas, 1024, 1024);
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    // Powered and laid out by one paint as the frame makes it.
    pfd.updatePowerState();
    pfd.paint();
    pfd.waitForRender();
    for (auto _ : state) {
        pfd.renderInstrument();
        state.PauseTiming();
        recording.recorder.clear();
        state.ResumeTiming();
    }
    pfd.setCanvas(nullptr, 0, 0);
}
BENCHMARK(renderRecorded)->Unit(benchmark::kMicrosecond);

// The ND's mode comes from the shared data block, as the cockpit's selector
// publishes it: 0 ARC, 1 ROSE, 2 PLAN.
void ndPaintOnPixels(benchmark::State& state) {
    PixelCanvas target(1024);
    if (!target.ready(state)) return;
    host::SharedData block{};
    setSharedData(&block);
    NdDisplay nd(nullptr);
    nd.loadSettings(configPath().c_str());
    block.ndMode = int32_t(state.range(0));
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    measureRender(state, nd, target);
    setSharedData(nullptr);
}
BENCHMARK(ndPaintOnPixels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Cost against surface size: the ND in ARC mode on squares of each side.
void ndPaintBySize(benchmark::State& state) {
    PixelCanvas target(int(state.range(0)));
    if (!target.ready(state)) return;
    host::SharedData block{};
    setSharedData(&block);
    NdDisplay nd(nullptr);
    nd.loadSettings(configPath().c_str());
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    measureRender(state, nd, target);
    setSharedData(nullptr);
}
BENCHMARK(ndPaintBySize)->Arg(256)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// The complete ND: the traffic switched on, 30 aircraft from the host's
// traffic interface, a 50-waypoint plan, both VORs, the ADF and the wind.
void ndCompleteOnPixels(benchmark::State& state) {
    nd_bench::TrafficHost host;
    PixelCanvas target(1024);
    if (!target.ready(state)) return;
    const SimSnapshot snapshot = nd_bench::ownAircraft();
    SnapshotBinding binding(snapshot);
    nd_bench::fillFlightPlan(50);
    NdDisplay nd(nullptr);
    nd.loadSettings(nd_bench::trafficConfigPath().c_str());
    // The first paint copies the plan and fetches the traffic.
    measureRender(state, nd, target);
    nd_bench::fillFlightPlan(0);
}
BENCHMARK(ndCompleteOnPixels)->Unit(benchmark::kMillisecond);

// The default configuration with an alert box over the whole display, so
// all ten alerts are drawn.
const std::string& eicasPath() {
    static const std::string path =
        configWith("EICAS", "AlertBox=0,0,1000,1000\n", "eicas-bench.ini");
    return path;
}

SimSnapshot engineRunning() {
    SimSnapshot s = approach();
    test_support::runEngineOnApproach(s);
    return s;
}

void eicasPaintOnPixels(benchmark::State& state) {
    PixelCanvas target(int(state.range(0)));
    if (!target.ready(state)) return;
    EicasDisplay eicas(nullptr);
    eicas.loadSettings(eicasPath().c_str());
    AlertRecord alerts[10];
    for (int i = 0; i < 10; ++i) {
        std::swprintf(alerts[i].text, kAlertTextSize, L"ALERT %d", i + 1);
        alerts[i].level = 1 + i % 3;
        eicas.messages().showAlert(alerts[i]);
    }
    const SimSnapshot snapshot = engineRunning();
    SnapshotBinding binding(snapshot);
    // The first paint copies the lists.
    measureRender(state, eicas, target);
}
// The side of the square surface: 1024 for the ratio to the PFD, the others
// for the cost against surface size.
BENCHMARK(eicasPaintOnPixels)
    ->Arg(1024)
    ->Arg(256)
    ->Arg(512)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
