// Soak run: the default panel and scenario flown over and over for a number
// of simulated hours (argument, default 1), each pass with popup windows
// opened and closed, view-mode turns, configuration reloads through
// ParseNow and a power cycle. Every pass places the gauges anew, so they are
// connected and disconnected once per pass, while zentra stays loaded as
// it would in a simulator that loads another flight. Reports resident
// memory at the start, after the first simulated minute and at the end, and
// the spread of the frame times. Exit status 1 when the memory at the end is
// more than 1 MB above the memory after the first minute.
// Under AddressSanitizer the memory figures mean nothing (quarantine);
// its leak check at exit is what counts there.
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/paths.h"
#include "platform/win32/window_lookup.h"
#include "simhost/embedded_defaults.h"
#include "simhost/frame_loop.h"
#include "simhost/host_error.h"
#include "simhost/panel_file.h"
#include "simhost/run.h"
#include "simhost/scenario.h"
#include "simhost/simulator.h"

namespace {

// What each pass adds after the default flight (its events end at 202 s, and
// a scenario's events run in time order), with a longer duration to hold
// them. Window 10210 is the PFD's popup, 10300 the debug gauge's.
const char* kPassEvents =
    "duration 280\n"
    "210 open 10210\n"
    "220 close 10210\n"
    "225 open 10300\n"
    "230 view 2\n"
    "240 view 1\n"
    "245 close 10300\n"
    "250 set battery_on 0\n"
    "255 set battery_on 1\n"
    "260 toggle 10210\n"
    "270 toggle 10210\n";

// Simulated seconds of each pass at which the configuration is reloaded.
const double kReloadTimes[] = {35.0, 75.0};

constexpr double kMinuteSeconds = 60.0;
constexpr long kTargetKb = 1024;

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Bytes the allocator has handed out and not had back, from its arenas and
// from mmap (large blocks move between the two as its threshold adapts):
// unlike the resident size, free pages it keeps do not count.
long heapInUseKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

using ParseNowFn = int32_t (*)();

ParseNowFn findParseNow(simhost::Simulator& sim) {
    for (auto& g : sim.gauges()) {
        if (void* fn = dlsym(g->module().handle, "ParseNow")) {
            return reinterpret_cast<ParseNowFn>(fn);
        }
    }
    return nullptr;
}

struct Totals {
    // Filled in place: sized and written before the first measurement, so
    // the soak's own record does not grow the memory it measures.
    std::vector<double> frameMs;
    size_t frames = 0;
    double simulated = 0.0;
    long afterMinuteKb = -1;
    long endKb = -1;  // at the last frame, gauges still connected
    long heapAfterMinuteKb = -1;
    long heapEndKb = -1;
    // Heap in use at the last frame of each pass: the same moment of the
    // flight, so a leak shows as a rising line.
    std::vector<long> heapAtPassEndKb;
    int reloads = 0;
    int passes = 0;
};

// One pass of the scenario, stopping early once `limit` simulated seconds
// of the whole soak have passed.
void flyPass(const std::string& scenarioText, const std::string& modulesDir, double limit,
             Totals& t) {
    simhost::Simulator sim(simhost::parsePanel(simhost::defaultPanelText(), "default.ini"),
                           simhost::parseScenario(scenarioText, "soak.scn"),
                           simhost::RunSettings{modulesDir, 18.0});
    ParseNowFn parseNow = findParseNow(sim);
    simhost::FrameLoop loop(sim);
    loop.start();
    size_t nextReload = 0;
    for (int64_t f = 0; f <= sim.lastFrame() && t.simulated < limit; ++f) {
        const auto begin = std::chrono::steady_clock::now();
        loop.step(f);
        const auto end = std::chrono::steady_clock::now();
        if (t.frames < t.frameMs.size()) {
            t.frameMs[t.frames++] = std::chrono::duration<double, std::milli>(end - begin).count();
        }
        if (nextReload < std::size(kReloadTimes) && sim.simTime() >= kReloadTimes[nextReload]) {
            if (parseNow != nullptr) t.reloads += parseNow() != 0;
            ++nextReload;
        }
        t.simulated += 1.0 / sim.rate();
        if (t.afterMinuteKb < 0 && t.simulated >= kMinuteSeconds) {
            t.afterMinuteKb = residentKb();
            t.heapAfterMinuteKb = heapInUseKb();
        }
    }
    if (t.simulated >= limit) {
        t.endKb = residentKb();
        t.heapEndKb = heapInUseKb();
    }
    if (static_cast<size_t>(t.passes) < t.heapAtPassEndKb.size()) {
        t.heapAtPassEndKb[static_cast<size_t>(t.passes)] = heapInUseKb();
    }
    loop.finish();
    ++t.passes;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (!(hours > 0.0)) {
        std::fprintf(stderr, "usage: soak [SIMULATED_HOURS]  (above 0, default 1)\n");
        return 2;
    }
    const std::string binDir = simhost::executableDir();
    platform::win32::setCurrentDirectory(binDir.c_str());
    platform::win32::registerWindowClass("FS98MAIN");
    const std::string scenario = std::string(simhost::defaultScenarioText()) + kPassEvents;

    const long startKb = residentKb();
    // Our own reference keeps zentra's module state alive from pass to pass.
    const std::string zentraPath = binDir + "/modules/zentra.so";
    void* zentra = dlopen(zentraPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (zentra == nullptr) {
        std::fprintf(stderr, "soak: %s: %s\n", zentraPath.c_str(), dlerror());
        return 2;
    }
    Totals t;
    const double limit = hours * 3600.0;
    // Every simulated second has 18 frames, every pass one more (frame 0).
    t.frameMs.assign(static_cast<size_t>(limit * 19.0) + 64, 0.0);
    t.heapAtPassEndKb.assign(static_cast<size_t>(limit / 280.0) + 2, 0);
    try {
        while (t.simulated < limit) flyPass(scenario, binDir + "/modules", limit, t);
    } catch (const simhost::HostError& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        return 2;
    }
    dlclose(zentra);
    const long endKb = t.endKb;
    t.frameMs.resize(t.frames);
    t.heapAtPassEndKb.resize(std::min(t.heapAtPassEndKb.size(), static_cast<size_t>(t.passes)));
    platform::win32::unregisterWindowClass("FS98MAIN");

    std::printf("soak: %.0f simulated s, %zu frames, %d passes, %d reloads\n", t.simulated,
                t.frameMs.size(), t.passes, t.reloads);
    std::printf(
        "resident memory: start %ld kB, after 1 min %ld kB, end %ld kB (end - 1 min: %+ld kB)\n",
        startKb, t.afterMinuteKb, endKb, endKb - t.afterMinuteKb);
    std::printf("heap in use: after 1 min %ld kB, end %ld kB (end - 1 min: %+ld kB)\n",
                t.heapAfterMinuteKb, t.heapEndKb, t.heapEndKb - t.heapAfterMinuteKb);
    std::printf("heap in use at the end of each pass, kB:");
    for (long kb : t.heapAtPassEndKb) std::printf(" %ld", kb);
    std::printf("\n");
    std::printf("frame time ms: min %.3f, median %.3f, p99 %.3f, max %.3f\n",
                percentile(t.frameMs, 0.0), percentile(t.frameMs, 0.5), percentile(t.frameMs, 0.99),
                percentile(t.frameMs, 1.0));
    const bool within = t.afterMinuteKb < 0 || endKb - t.afterMinuteKb <= kTargetKb;
    std::printf("memory growth after the first minute: %s the 1 MB target\n",
                within ? "within" : "OVER");
    return within ? 0 : 1;
}
