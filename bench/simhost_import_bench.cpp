// Flight log import speed on a four-hour, one-second log made here, and the
// wall time of a replay of the fixture circuit against the time it logs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "simhost/flight_log_import.h"
#include "simhost/run.h"
#include "simhost/scenario.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

// Every column the importer maps, a row per second, the aircraft wandering.
std::string fourHourLog(int rows) {
    // The header line names the columns; each row below fills them in the same order, with fixed
    // text where a column never changes.
    std::string s =
        "#airframe_info, airframe_name=\"Bench\"\n"
        "Lcl Date, Lcl Time, UTCOfst, AtvWpt, Latitude, Longitude, AltB, BaroA, AltMSL, AltGPS, "
        "OAT, IAS, TAS, GndSpd, VSpd, Pitch, Roll, HDG, TRK, MagVar, WndSpd, WndDr, WptDst, "
        "WptBrg, "
        "NAV1, NAV2, COM1, COM2, HCDI, VCDI, CRS, HSIS, FQtyL, FQtyR, E1 FFlow, E1 OilT, E1 OilP, "
        "E1 RPM, E1 EGT1, E1 EGT2, E1 EGT3, E1 EGT4, E1 CHT1, E1 CHT2, E1 CHT3, E1 CHT4, volt1, "
        "amp1, AfcsOn, RollM, PitchM\n";
    // About 330 bytes a row are reserved up front, so the 14400 appends do not keep regrowing the
    // string.
    s.reserve(static_cast<size_t>(rows) * 330);
    // A row must fit in 512 bytes; snprintf would cut a longer one short.
    char buf[512];
    for (int i = 0; i < rows; ++i) {
        // a advances one radian every 600 rows, so the sine-driven columns repeat about every 63
        // minutes.
        const double a = i / 600.0;
        // Time of day starts at 08:00:00 and wraps at midnight: row 3600 gives 32400 s, printed as
        // 09:00:00.
        const int tod = (8 * 3600 + i) % 86400;
        // The waypoint number i/900 changes every 15 minutes while the waypoint distance counts
        // down from 15 over each leg; the two fuel quantities lose 1 every 1200 rows, the left
        // going from 28 to 16 over 14400 rows.
        std::snprintf(buf, sizeof buf,
                      "2026-05-01, %02d:%02d:%02d, -05:00, WP%d, %.7f, %.7f, %.1f, 29.92, %.1f, "
                      "%.1f, %.1f, %.1f, %.1f, %.1f, %.0f, %.1f, %.1f, %.1f, %.1f, 4.0, 12.0, "
                      "250.0, %.2f, %.1f, 110.30, 114.10, 122.80, 121.50, 0.10, -0.20, 270.0, GPS, "
                      "%.2f, %.2f, 9.5, 190, 62, 2450, 1350, 1360, 1370, 1380, 360, 365, 370, 375, "
                      "28.1, 4.5, 1, HDG, ALT\n",
                      tod / 3600, tod / 60 % 60, tod % 60, i / 900, 45.0 + a * 0.01,
                      -100.0 + a * 0.02, 5500 + 300 * std::sin(a), 5600 + 300 * std::sin(a),
                      5560 + 300 * std::sin(a), 5.0 + std::cos(a), 110 + 5 * std::sin(a * 3),
                      120 + 5 * std::sin(a * 3), 115 + 4 * std::cos(a), 300 * std::cos(a),
                      2 + std::sin(a), 10 * std::sin(a * 2), std::fmod(360 + 40 * std::sin(a), 360),
                      std::fmod(362 + 40 * std::sin(a), 360), 15 - std::fmod(i, 900) / 60.0,
                      std::fmod(90 + a, 360), 28 - i / 1200.0, 27.5 - i / 1200.0);
        s += buf;
    }
    return s;
}

void BM_ImportFourHourLog(benchmark::State& state) {
    // 14400 one-second rows make four hours.
    const std::string csv = fourHourLog(14400);
    size_t bytes = 0;
    for (auto _ : state) {
        const simhost::ImportResult r = simhost::importFlightLog(csv, "bench.csv", {});
        // Kept from the last pass for the counter.
        bytes = r.scenario.size();
        benchmark::DoNotOptimize(r.scenario.data());
    }
    state.counters["log_kB"] = static_cast<double>(csv.size()) / 1024.0;
    state.counters["scenario_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ImportFourHourLog)->Unit(benchmark::kMillisecond);

// What the replay adds before its first frame: reading the imported scenario.
void BM_ParseImportedFourHourScenario(benchmark::State& state) {
    // The import runs once, outside the timing, so only parseScenario is measured.
    const std::string scn = simhost::importFlightLog(fourHourLog(14400), "bench.csv", {}).scenario;
    for (auto _ : state) {
        benchmark::DoNotOptimize(simhost::parseScenario(scn, "bench.scn").tracks.size());
    }
}
BENCHMARK(BM_ParseImportedFourHourScenario)->Unit(benchmark::kMillisecond);

// The fixture circuit replayed on the default panel (PFD, ND, EICAS) at 18
// frames per second with its pictures off: wall time against logged time.
void BM_ReplayFixtureCircuit(benchmark::State& state) {
    const std::string csv = test_support::readFile(std::string(TEST_SOURCE_DIR) +
                                                   "/tests/fixtures/flight_log/circuit.csv");
    const simhost::ImportResult r = simhost::importFlightLog(csv, "circuit.csv", {});
    const test_support::TempDir dir("bench_replay");
    const std::string scn = dir.write("circuit.scn", r.scenario);
    // The logged length comes from the parsed scenario's duration and is the yardstick for the
    // replay's wall time.
    const double logged = simhost::parseScenario(r.scenario, "circuit.scn").duration;
    double wall = 0.0, cpu = 0.0;
    // Every thread's processor time: the displays render on their own threads.
    auto cpuSeconds = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        // Seconds and microseconds of user and system time are added separately, then joined into
        // one figure in seconds.
        return u.ru_utime.tv_sec + u.ru_stime.tv_sec +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    for (auto _ : state) {
        simhost::RunOptions o;
        o.scenarioFile = scn;
        // Output is written under the temporary directory made above.
        o.outDir = dir.file("out");
        o.modulesDir = GAUGE_MODULE_DIR;
        o.progress = false;
        // The run's report and warnings are collected here and are never printed or checked.
        std::ostringstream report, warnings;
        const double cpuStart = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        simhost::runSimhost(o, report, warnings);
        // Overwritten on each pass; with Iterations(1) they hold the one run.
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = cpuSeconds() - cpuStart;
    }
    state.counters["logged_s"] = logged;
    state.counters["wall_s"] = wall;
    // A value above 1 means the replay ran faster than the logged time: 600 logged seconds in 300
    // wall seconds gives 2.
    state.counters["logged_per_wall"] = logged / wall;
    // cpu_s counts every thread, so it can exceed wall_s when the display threads run alongside
    // the frame loop.
    state.counters["cpu_s"] = cpu;
}
BENCHMARK(BM_ReplayFixtureCircuit)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
