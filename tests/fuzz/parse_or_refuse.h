#pragma once
// For the simhost parser targets: a text is read, or refused with one line
// that starts with the file's name. Any other way out is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "simhost/host_error.h"

namespace fuzz_test {

template <typename Parse>
int parseOrRefuse(const uint8_t* data, size_t size, const std::string& fileName, Parse parse) {
    try {
        parse(std::string_view(reinterpret_cast<const char*>(data), size), fileName);
    } catch (const simhost::HostError& e) {
        const std::string what = e.what();
        if (what.rfind(fileName, 0) != 0 || what.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}

}  // namespace fuzz_test
