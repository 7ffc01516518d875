// Cost of the MainGauge's per-frame data work: one sampleFrame (every value
// through the host's function table) and one copy of a 500-waypoint plan.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "host/gps_data.h"
#include "host/panels.h"
#include "zentra/host_access/host_access.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_getters.h"

namespace {

// A host whose variables sit in a flat table, so the figures are the module's.
std::array<host::VarValue, 1024> gVars{};
// Counts every lookup_var call the module makes through the host table; BM_SampleFrame divides it
// by the iteration count for its lookups/frame figure.
int gLookups = 0;

void lookupVar(host::ModuleVar* var) {
    ++gLookups;
    // Tokens outside 0..1023, such as -1 or 1024, get a zeroed value instead of a read past the
    // table.
    var->value = var->id >= 0 && var->id < 1024 ? gVars[var->id] : host::VarValue{};
}
// Fixed answers, so the timing holds only the module's own work; calculator always writes 4 to its
// integer result and returns 1.
int32_t unitsEnum(const char*) { return 1; }
double aircraftVarget(int32_t, int32_t, int32_t) { return 1.0; }
int32_t calculator(const char*, double*, int32_t* i, const char**) {
    *i = 4;
    return 1;
}

void installHost(host::PanelsTable& table) {
    table.lookupVar = &lookupVar;
    table.getUnitsEnum = &unitsEnum;
    table.aircraftVarget = &aircraftVarget;
    table.executeCalculatorCode = &calculator;
    // Module calls reach these stubs from here on; the table lives on the caller's stack, so the
    // benchmark clears this pointer before the table goes out of scope.
    ImportTable.panels.table = &table;
    // Each number is distinct, e.g. token 10 reads 1.0 + 10 x 0.5 = 11.0.
    for (int t = 0; t < 1024; ++t) gVars[t].n = 1.0 + t * 0.5;
    for (int t : {24, 27, 16, 18}) {
        // raw clears all 8 bytes first, so only the first word holds the integer these tokens are
        // read as.
        gVars[t].raw = 0;
        gVars[t].d = 0x1080;
    }
    // Static storage keeps the text address valid after this function returns.
    static const char kIdent[] = "ABC";
    for (int t : {47, 56, 19, 839}) gVars[t].s = kIdent;
}

void BM_SampleFrame(benchmark::State& state) {
    host::PanelsTable table;
    installHost(table);
    gLookups = 0;
    for (auto _ : state) {
        zentra::sampleFrame();
        benchmark::DoNotOptimize(zentra::IndicatedAirspeed());
    }
    state.counters["lookups/frame"] =
        static_cast<double>(gLookups) / static_cast<double>(state.iterations());
    ImportTable.panels.table = nullptr;
}
BENCHMARK(BM_SampleFrame);

// Builds the host's byte layout by offsets rather than through the structs, as the module reads
// it.
void BM_FlightPlanCopy500(benchmark::State& state) {
    std::vector<uint8_t> records(500 * host::gps::kRecordSize, 0);
    for (size_t i = 0; i < 500; ++i) {
        uint8_t* r = records.data() + i * host::gps::kRecordSize;
        // A size other than kRecordSize would make the copy skip the record.
        const uint32_t size = host::gps::kRecordSize;
        // Distinct coordinates per waypoint: for i = 1, the longitude raw 2^48 reads as 360 /
        // 65536, about 0.0055 degrees.
        const int64_t lat = static_cast<int64_t>(i) << 32, lon = static_cast<int64_t>(i) << 48;
        std::memcpy(r + host::gps::kRecordSizeOffset, &size, sizeof size);
        std::memcpy(r + host::gps::kRecordLatitudeOffset, &lat, sizeof lat);
        std::memcpy(r + host::gps::kRecordLongitudeOffset, &lon, sizeof lon);
        std::memcpy(r + host::gps::kRecordIdentOffset, "WPT12345", 8);
    }
    // 256 bytes covers kMinimumBlockSize, so the block is used; the array address goes in as a
    // native pointer.
    std::vector<uint8_t> block(256, 0);
    const uint32_t blockSize = 256;
    const int32_t count = 500;
    const uint8_t* array = records.data();
    std::memcpy(block.data() + host::gps::kSizeOffset, &blockSize, sizeof blockSize);
    std::memcpy(block.data() + host::gps::kCountOffset, &count, sizeof count);
    std::memcpy(block.data() + host::gps::kArrayOffset, &array, sizeof array);
    // Made once, outside the loop, so each iteration times only the copy into it.
    auto table = std::make_unique<zentra::FlightPlanTable>();
    for (auto _ : state) {
        zentra::copyFlightPlanFrom(block.data(), *table);
        benchmark::DoNotOptimize(table->count);
    }
}
BENCHMARK(BM_FlightPlanCopy500);

}  // namespace

BENCHMARK_MAIN();
