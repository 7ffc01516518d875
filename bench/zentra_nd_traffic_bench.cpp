// The ND's traffic: 30 aircraft around the own aircraft refreshed from a
// traffic interface and drawn at 1024 x 1024 pixels, and the refresh by
// itself (the 150 interface calls of one range change). The whole ND paint
// is measured beside the PFD's in bench_zentra_pfd_full.
#include <benchmark/benchmark.h>

#include "bench/nd_traffic_host.h"
#include "bench/pixel_canvas.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/nd/traffic_drawing.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

using namespace zentra;

using nd_bench::TrafficHost;
// Holds the style and font slots shared by every drawTraffic call. The three TCAS styles and both
// fonts are set first, then refreshStyles and rebuildFonts each run once.
struct Scene {
    StyleTable styles;
    FontTable fonts;
    gfx::StringFormat format;
    RenderingQuality quality;
    NdTrafficSettings settings;
    Scene() {
        styles.reset(kNdStyleSlots);
        styles.setStyle(kNdTcasNormal, StyleKind::PenAndFill, 0x323232, 1.0f);
        styles.setStyle(kNdTcasNear, StyleKind::PenAndFill, 0xFFFFFF, 1.0f);
        styles.setStyle(kNdTcasDanger, StyleKind::PenAndFill, 0x00BFFF, 1.0f);
        styles.refreshStyles(1.0f);
        fonts.reset(kNdFontSlots);
        fonts.setFont(kNdFontTcas, 18, 0, L"DejaVu Sans");
        fonts.setFont(kNdFontTcasSymbol, 18, 0, L"Wingdings");
        fonts.rebuildFonts();
        format.setLineAlignment(gfx::StringAlignment::Center);
        settings.display = true;
    }
};

using nd_bench::ownAircraft;

// setRange(40) runs once before the loop, so each iteration times only drawing what the tracker
// already holds.
void drawThirtyAircraft(benchmark::State& state) {
    TrafficHost host;
    Scene scene;
    const SimSnapshot snapshot = ownAircraft();
    SnapshotBinding binding(snapshot);
    TrafficTracker tracker;
    tracker.setRange(40.0f);
    display_bench::PixelCanvas target(1024);
    // When the 1024-pixel canvas is not ready, the bench returns before its timed loop.
    if (!target.ready(state)) return;
    Canvas& canvas = target.canvas;
    // A scale of 1.024 makes 1000 units span the 1024 pixels. The translation then places the own
    // aircraft's origin at 500, 800 in those units.
    canvas.scaleTransform(1.024f, 1.024f);
    canvas.translateTransform(500, 800);
    const TrafficPens pens{scene.styles, scene.fonts, scene.format, scene.quality};
    for (auto _ : state) drawTraffic(canvas, pens, scene.settings, tracker, {false, 40.0f, 15.0f});
}
BENCHMARK(drawThirtyAircraft)->Unit(benchmark::kMicrosecond);

// Times setRange alone, with no drawing.
void refreshThirtyAircraft(benchmark::State& state) {
    TrafficHost host;
    const SimSnapshot snapshot = ownAircraft();
    SnapshotBinding binding(snapshot);
    TrafficTracker tracker;
    float range = 40.0f;
    // The range flips 40 to 20 to 40 on successive iterations, so every call is a real range
    // change rather than a repeat of the current one.
    for (auto _ : state) tracker.setRange(range = range == 40.0f ? 20.0f : 40.0f);
}
BENCHMARK(refreshThirtyAircraft)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
