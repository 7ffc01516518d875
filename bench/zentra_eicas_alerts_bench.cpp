// Cost of the alert evaluation the MainGauge runs after every sample, posting
// to the EICAS lists: a steady frame, and frames where ten alerts come and go.
#include <benchmark/benchmark.h>

#include "zentra/eicas/eicas_messages.h"
#include "zentra/simdata/alert_board.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

// Two engines in the air; ten alerts up or down, the OIL timer among them.
void tenAlerts(zentra::SimSnapshot& s, bool up) {
    s.totalFuel = up ? 1000.0 : 9000.0;
    s.hydraulicLost = up;
    s.landingLights = s.taxiLights = s.stallWarning = s.elecAlertSource = up ? 1 : 0;
    s.oilAlertSource = up ? 1 : 0;
    s.parkingBrake = up ? 1 : 0;
    for (int k = 0; k < 2; ++k) s.engines[k].generatorOn = up ? 0 : 1;
}

void twoEngines(zentra::SimSnapshot& s) {
    s = zentra::SimSnapshot{};
    s.simTime = 100.0;
    s.engineCount = 2;
    for (int k = 0; k < 2; ++k) {
        s.engines[k].engineRunning = true;
        s.engines[k].oilPress = 60.0;
        s.engines[k].fuelPress = 3000.0;
    }
}

void BM_EvaluateAlertsSteady(benchmark::State& state) {
    zentra::AlertBoard board;
    zentra::EicasMessages lists;
    twoEngines(zentra::liveSnapshot());
    tenAlerts(zentra::liveSnapshot(), true);
    board.evaluateAlerts(&lists);
    zentra::liveSnapshot().simTime += 2.0;  // OIL past its delay
    for (auto _ : state) {
        board.evaluateAlerts(&lists);
        benchmark::ClobberMemory();
    }
    state.counters["listed"] = lists.alertList().count() + lists.statusList().count();
}
BENCHMARK(BM_EvaluateAlertsSteady);

// Every frame shows ten records or hides them again (OIL stays under its
// delay, so nine plus the status).
void BM_EvaluateAlertsTenComeAndGo(benchmark::State& state) {
    zentra::AlertBoard board;
    zentra::EicasMessages lists;
    twoEngines(zentra::liveSnapshot());
    bool up = false;
    for (auto _ : state) {
        up = !up;
        tenAlerts(zentra::liveSnapshot(), up);
        board.evaluateAlerts(&lists);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateAlertsTenComeAndGo);

}  // namespace

BENCHMARK_MAIN();
