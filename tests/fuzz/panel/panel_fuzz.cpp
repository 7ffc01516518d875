// The panel parser over any text.
#include "simhost/panel_file.h"
#include "tests/fuzz/parse_or_refuse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_test::parseOrRefuse(data, size, "fuzz.ini", &simhost::parsePanel);
}
