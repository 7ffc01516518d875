// The scenario parser over any text.
#include "simhost/scenario.h"
#include "tests/fuzz/parse_or_refuse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_test::parseOrRefuse(data, size, "fuzz.scn", &simhost::parseScenario);
}
