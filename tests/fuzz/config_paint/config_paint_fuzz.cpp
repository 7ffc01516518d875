// A configuration (the corpus holds the default one, a section a file) is
// loaded into each display, and each paints once at 256 x 256: the PFD and
// the EICAS on the recording backend, the debug gauge on a placed surface of its own (it
// draws only through the frame). A paint that hangs runs into libFuzzer's
// per-input time limit.
#include <cstdint>
#include <string_view>

#include "platform/win32/profile_reader.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"
#include "tests/zentra/frame/frame_host.h"
#include "tests/zentra/frame/spy_display.h"
#include "zentra/debug/debug_display.h"
#include "zentra/draw/canvas.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

constexpr int kSize = 256;

const test_support::TempDir& folder() {
    static const test_support::TempDir dir("paintfuzz");
    return dir;
}

// Powered, in flight on an approach, so the tapes, the attitude and the
// HSI all have something to draw.
zentra::SimSnapshot flying() {
    zentra::SimSnapshot s;
    s.batteryMaster = 1;
    s.simTime = 40;
    s.indicatedAirspeed = 148;
    s.groundSpeed = 149;
    s.verticalSpeed = -700;
    s.indicatedAltitude = 3871;
    s.heightAboveLastGround = 1000;
    s.pitchAngle = -3;
    s.bankAngle = 5;
    s.heading = 271;
    return s;
}

void paintPfd(const char* file, const zentra::SimSnapshot& snapshot) {
    test_support::RecordingGraphics recording(kSize, kSize);
    zentra::Canvas canvas(recording.graphics.get());
    zentra::PfdDisplay pfd(nullptr);
    pfd.loadSettings(file);
    pfd.setCanvas(&canvas, kSize, kSize);
    {
        zentra::SnapshotBinding binding(snapshot);
        pfd.updatePowerState();
        pfd.paint();
        pfd.waitForRender();
    }
    pfd.shutdown();
}

// Ten alerts listed, one engine running.
void paintEicas(const char* file, zentra::SimSnapshot snapshot) {
    snapshot.engineCount = 1;
    snapshot.engines[0].n1 = 60;
    snapshot.engines[0].engineRunning = true;
    test_support::RecordingGraphics recording(kSize, kSize);
    zentra::Canvas canvas(recording.graphics.get());
    zentra::EicasDisplay eicas(nullptr);
    eicas.loadSettings(file);
    eicas.setCanvas(&canvas, kSize, kSize);
    zentra::AlertRecord alerts[10];
    for (int i = 0; i < 10; ++i) {
        alerts[i].text[0] = L'A';
        alerts[i].level = 1 + i % 3;
        eicas.messages().showAlert(alerts[i]);
    }
    {
        zentra::SnapshotBinding binding(snapshot);
        eicas.updatePowerState();
        eicas.paint();
        eicas.waitForRender();
    }
    eicas.shutdown();
}

void paintDebug(const char* file, const zentra::SimSnapshot& snapshot) {
    zentra::frame_test::FrameHost host;
    host.viewMode = 2;
    zentra::frame_test::PlacedGauge gauge(kSize, kSize);
    zentra::DebugDisplay debug(nullptr);
    debug.loadSettings(file);
    zentra::liveSnapshot() = snapshot;
    gauge.setOnScreenMark();
    debug.onDraw(&gauge.header);
    debug.waitForRender();
    debug.shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file =
        folder().write("F16.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    platform::win32::forgetProfileCache();
    const zentra::SimSnapshot snapshot = flying();
    paintPfd(file.c_str(), snapshot);
    paintEicas(file.c_str(), snapshot);
    paintDebug(file.c_str(), snapshot);
    return 0;
}
