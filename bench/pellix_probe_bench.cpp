// The altimeter's per-frame cost with sound: the Probe gauge's pre-draw and
// mixing one frame (1/18 s) of its tone, holding one band or crossing into
// a new band every frame (stop all, start the next tone).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstring>
#include <map>

#include "host/gauge_interface.h"
#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/window_lookup.h"

namespace {

namespace pa = platform::audio;

std::map<int, double> gVars;

// Reads come from gVars, and operator[] inserts a zero for an id never set, so every variable the
// gauge asks for, apart from the two the loop writes, reads 0.
void lookupVar(host::ModuleVar* v) { v->value.n = gVars[v->id]; }

void probeFrames(benchmark::State& state, bool changeBand) {
    platform::win32::registerWindowClass("FS98MAIN");
    pa::setOutput(pa::makeNullOutput(16000));
    // Static because its address goes into the module's ImportTable, which the module reads on
    // every callback while it stays loaded after this call returns.
    static host::PanelsTable table;
    table.lookupVar = lookupVar;
    void* module = dlopen((GAUGE_MODULE_DIR + "/pellix.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        state.SkipWithError("pellix.so not loaded");
        return;
    }
    // Points the module's host table at this one, so its variable reads land in lookupVar; this
    // has to come before the connect and pre-draw callbacks.
    static_cast<host::ImportTable*>(dlsym(module, "ImportTable"))->panels.table = &table;
    auto* linkage = static_cast<host::Linkage*>(dlsym(module, "Linkage"));
    host::GaugeHeader *probe = nullptr, *sw = nullptr;
    for (host::GaugeHeader** g = linkage->gauges; *g; ++g) {
        if (std::strcmp((*g)->name, "Probe") == 0) probe = *g;
        if (std::strcmp((*g)->name, "F16 Switch") == 0) sw = *g;
    }
    probe->callback(probe, host::kConnectToWindow, 0);
    host::Point p{1, 1};
    sw->mouseRects[1].function(&p, host::kMouseLeftSingle);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const double t = frame / 18.0;
        // Holding uses a fixed 45 ft; crossing gives 15, 25, … 95 ft, then 5 ft on frame 10, a 10
        // ft step every frame, stored below in metres (divided by 3.2808).
        const double feet = changeBand ? 5 + 10 * (frame % 10) : 45;
        gVars[604] = t;
        gVars[614] = feet / 3.2808;
        // Mixing up to t happens before the pre-draw, so a tone started in this pre-draw is mixed
        // by the next frame's advance.
        pa::advanceTo(t);
        probe->callback(probe, host::kPreDraw, 0);
    }
    probe->callback(probe, host::kDisconnect, 0);
    pa::setOutput(nullptr);
}

void BM_ProbeFrameHoldingBand(benchmark::State& state) { probeFrames(state, false); }
void BM_ProbeFrameNewBandEachFrame(benchmark::State& state) { probeFrames(state, true); }
BENCHMARK(BM_ProbeFrameHoldingBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbeFrameNewBandEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
