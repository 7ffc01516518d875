// The flight log importer over any text: a log is imported or refused with
// one line naming it, and what it imports is always a scenario simhost reads.
#include <cstdlib>

#include "simhost/flight_log_import.h"
#include "simhost/scenario.h"
#include "tests/fuzz/parse_or_refuse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_test::parseOrRefuse(
        data, size, "fuzz.csv", [](std::string_view text, const std::string& name) {
            const simhost::ImportResult r = simhost::importFlightLog(text, name, {});
            try {
                simhost::parseScenario(r.scenario, "imported.scn");
            } catch (...) {
                std::abort();
            }
        });
}
