// Replays a fuzz target's corpus and the crashers found so far through the
// target's own entry point: each input is one test, so a failure names its
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// The target's folder of inputs in the checkout.
fs::path targetDir() { return fs::path(TEST_SOURCE_DIR) / "tests" / "fuzz" / FUZZ_TARGET_NAME; }

// Every file under the target's corpus/ and crashers/, sorted.
std::vector<std::string> inputs() {
    std::vector<std::string> out;
    for (const char* kind : {"corpus", "crashers"}) {
        const fs::path dir = targetDir() / kind;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') {
                out.push_back(e.path().string());
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// "crashers_crash_0a1b..." from ".../crashers/crash-0a1b...".
std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    const fs::path p(info.param);
    std::string name = p.parent_path().filename().string() + "_" + p.filename().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, RunsCleanly) {
    const std::string bytes = test_support::readFile(GetParam());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Replay, ::testing::ValuesIn(inputs()), testName);

// A wrong folder would replay nothing and pass.
TEST(ReplayInputs, TheCorpusIsThere) {
    EXPECT_TRUE(fs::is_directory(targetDir() / "corpus")) << targetDir();
    EXPECT_FALSE(inputs().empty());
}

}  // namespace
