// One complete PFD paint with the default configuration on an ILS approach:
// on pixels at 1024, 512 and 560 square (560 also with values far beyond
// their sane ranges), and on the recording backend (the cost of the
// instrument logic without rasterising). Beside it, one complete ND paint
// (its compass) at 1024 square in each mode, for the ratio of the two.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_record.h"
#include "platform/gfx/graphics.h"
#include "tests/support/recording_graphics.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

using namespace zentra;

SimSnapshot approach() {
    SimSnapshot s;
    s.batteryMaster = 1;  // powered: the colours at full brightness
    s.simTime = 40;
    s.indicatedAirspeed = 148;
    s.trueAirspeed = 156;
    s.groundSpeed = 149;
    s.mach = 0.23;
    s.verticalSpeed = -1000;
    s.indicatedAltitude = 3871;
    s.indicatedAltitudeInt = 3871;
    s.heightAboveLastGround = 1000;
    s.heightAboveLastGroundInt = 1000;
    s.baroSettingInHg = 29.92;
    s.baroSettingMb = 1013.25;
    s.pitchAngle = 1.5;
    s.bankAngle = -3;
    s.heading = 100;
    s.navCourse[0] = 100;
    s.navFlag[0] = s.navFlag[1] = 1;
    s.navDmeDistance[0] = 3.2;
    s.navDmeDistance[1] = 8.1;
    s.vor2Bearing = 48;
    s.adfSignal = 1;
    s.adfRelativeBearing = 14;
    s.hsiCdiNeedle = s.hsiCdiNeedleB = -0.05;
    s.hsiGsiNeedle = 0.1;
    s.hsiCdiValid = s.hsiGsiValid = 1;
    s.hsiToFromFlag = 1;
    s.autopilotOn = 1;
    s.apApproachHold = 1;
    s.apNavHold = 1;
    s.apGlideslopeHold = 1;
    s.apSpeedHold = 1;
    s.apSpeed = 150;
    s.apHeading = 100;
    s.apAltitude = 6000;
    s.flightDirectorOn = 1;
    s.decisionHeight = 200;
    s.middleMarker = false;
    s.outerMarker = true;
    return s;
}

const std::string& configPath() {
    static const std::string path = std::string(SOURCE_DIR) + "/assets/config/F16.ini";
    return path;
}

// The default configuration with values far beyond their sane ranges put
// first in [PFD]: they read as the ranges' bounds, so a paint costs about
// what a sane one does.
const std::string& farBeyondPath() {
    static const std::string path = [] {
        std::ifstream in(configPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string config = text.str();
        config.insert(config.find("[PFD]") + 6,
                      "FMAColumns=2147483647\nHSIForegroundThickness=900000000000\n"
                      "ForegroundThickness=1e30\nSpeedTapeThickness=1e30\n"
                      "AltitudeTapeThickness=1e30\nHSIFontSize=100000\n"
                      "SpeedTapeFontSize=100000\nSpeedTapeScaleHeight=0.00001\n"
                      "SpeedTapeStep=0\nAltitudeTapeStep=-5\nSizeX=0.001\nSizeY=0.001\n");
        const std::string file =
            (std::filesystem::temp_directory_path() / "pfd-far-beyond.ini").string();
        std::ofstream(file, std::ios::binary) << config;
        return file;
    }();
    return path;
}

void paintOnPixels(benchmark::State& state) {
    const int size = int(state.range(0));
    const std::string& config = state.range(1) != 0 ? farBeyondPath() : configPath();
    gfx::Bitmap bitmap(size, size, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> graphics;
    if (gfx::Graphics::create(&bitmap, &graphics) != gfx::Status::Ok) {
        state.SkipWithError("no graphics on the bitmap");
        return;
    }
    Canvas canvas(graphics.get());
    PfdDisplay pfd(nullptr);
    pfd.loadSettings(config.c_str());
    pfd.setCanvas(&canvas, size, size);
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    // Powered and laid out by one paint as the frame makes it.
    pfd.updatePowerState();
    pfd.paint();
    pfd.waitForRender();
    for (auto _ : state) pfd.renderInstrument();
    pfd.setCanvas(nullptr, 0, 0);
}
// Second argument 1: every value far beyond its sane range.
BENCHMARK(paintOnPixels)
    ->Args({1024, 0})
    ->Args({512, 0})
    ->Args({560, 0})
    ->Args({560, 1})
    ->Unit(benchmark::kMillisecond);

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
    const int size = 1024;
    gfx::Bitmap bitmap(size, size, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> graphics;
    if (gfx::Graphics::create(&bitmap, &graphics) != gfx::Status::Ok) {
        state.SkipWithError("no graphics on the bitmap");
        return;
    }
    Canvas canvas(graphics.get());
    host::SharedData block{};
    setSharedData(&block);
    NdDisplay nd(nullptr);
    nd.loadSettings(configPath().c_str());
    nd.setCanvas(&canvas, size, size);
    block.ndMode = int32_t(state.range(0));
    const SimSnapshot snapshot = approach();
    SnapshotBinding binding(snapshot);
    nd.updatePowerState();
    nd.paint();
    nd.waitForRender();
    for (auto _ : state) nd.renderInstrument();
    nd.setCanvas(nullptr, 0, 0);
    setSharedData(nullptr);
}
BENCHMARK(ndPaintOnPixels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
