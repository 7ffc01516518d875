// The complete default cockpit (assets/panels/default.ini flying
// assets/scenarios/default.scn), per frame: the gauge thread's time (every
// callback, the back-buffer copies, the host taking the surfaces), the host's
// own element drawing apart (CPU time of the gauge thread both), each render
// thread's CPU time (one per vector display, largest first: none is named),
// and the wall time per frame with the render threads on; and the whole offline default run
// (pictures, sound, event log; no video) in simulated frames per second. Run it from the build's
// bin folder's neighbourhood: it uses the simhost, modules and default store beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/thread_cpu.h"
#include "platform/win32/paths.h"
#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/panel_file.h"
#include "simhost/run.h"
#include "simhost/scenario.h"
#include "simhost/simulator.h"

namespace {

using namespace simhost;
using Clock = std::chrono::steady_clock;

std::string asset(const char* name) { return std::string(TEST_SOURCE_DIR) + "/assets/" + name; }

// CPU time in nanoseconds each thread of the process has run so far, by
// thread id (from the scheduler's own account, nanosecond resolution).
std::map<long, double> threadCpu() {
    std::map<long, double> out;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(entry.path() / "schedstat");
        double ns = 0;
        if (in >> ns) out[std::stol(entry.path().filename().string())] = ns;
    }
    return out;
}

// Runs in the data folder next to the bench, where the default store is.
struct Cockpit {
    Cockpit()
        : folder(platform::win32::setCurrentDirectory(executableDir().c_str())),
          sim(readPanelFile(asset("panels/default.ini")),
              readScenarioFile(asset("scenarios/default.scn")),
              RunSettings{executableDir() + "/modules", 18.0}),
          loop(sim) {
        loop.start();
    }
    ~Cockpit() { loop.finish(); }
    // The scenario's frames over and over: the cockpit stays in motion.
    void step() {
        loop.step(frame);
        frame = frame >= sim.lastFrame() ? 0 : frame + 1;
    }

    bool folder;
    Simulator sim;
    FrameLoop loop;
    int64_t frame = 0;
};

void BM_CockpitFrame(benchmark::State& state) {
    Cockpit c;
    if (!c.folder) {
        state.SkipWithError("no data folder");
        return;
    }
    // Past the start: every display powered, laid out and its threads up.
    for (int i = 0; i < 90; ++i) c.step();
    const long gaugeThread = long(gettid());
    const std::map<long, double> before = threadCpu();
    double tickCpu = 0, composeCpu = 0, wall = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto w0 = Clock::now();
        const double c0 = bench_support::threadCpuMs();
        c.step();
        const double c1 = bench_support::threadCpuMs();
        for (const PanelWindow& w : c.sim.windows()) {
            if (!w.shown) continue;
            WindowPicture pic = composeWindow(w, c.sim.panelLighting());
            benchmark::DoNotOptimize(pic.pixels.data());
        }
        composeCpu += bench_support::threadCpuMs() - c1;
        tickCpu += c1 - c0;
        wall += std::chrono::duration<double, std::milli>(Clock::now() - w0).count();
        ++frames;
    }
    const std::map<long, double> after = threadCpu();
    const double n = double(std::max<int64_t>(frames, 1));
    state.counters["gauge_thread_ms"] = tickCpu / n;
    state.counters["host_elements_ms"] = composeCpu / n;
    state.counters["frame_wall_ms"] = wall / n;
    std::vector<double> renders;
    for (const auto& [tid, ns] : after) {
        const auto was = before.find(tid);
        const double used = (ns - (was == before.end() ? 0.0 : was->second)) / n / 1e6;
        if (tid != gaugeThread && used > 0.001) renders.push_back(used);
    }
    std::sort(renders.rbegin(), renders.rend());
    for (size_t i = 0; i < renders.size(); ++i)
        state.counters["render" + std::to_string(i) + "_ms"] = renders[i];
}
// One cockpit per process: a module's state outlives an unload, so the
// frames are measured in one run of fixed length.
BENCHMARK(BM_CockpitFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

// The offline default run as `simhost --no-progress` flies it, in a
// process of its own.
void BM_DefaultRun(benchmark::State& state) {
    const std::string out = (std::filesystem::temp_directory_path() / "bench_cockpit_run").string();
    const std::string command = executableDir() + "/simhost --no-progress --out " + out +
                                " --panel " + asset("panels/default.ini") + " --scenario " +
                                asset("scenarios/default.scn") + " > /dev/null";
    const Scenario scenario = readScenarioFile(asset("scenarios/default.scn"));
    double wall = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("simhost failed");
            return;
        }
        wall += std::chrono::duration<double>(Clock::now() - t0).count();
        ++runs;
    }
    std::filesystem::remove_all(out);
    state.counters["sim_fps"] = runs * (scenario.duration * 18.0 + 1) / wall;
    state.counters["x_real_time"] = runs * scenario.duration / wall;
}
BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
