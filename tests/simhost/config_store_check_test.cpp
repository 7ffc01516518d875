/*
 * Checks configStorePath and configStoreProblem, first against the store packed beside the built
 * executable and then against variants written to a scratch folder. The variants are a missing
 * path, a folder in the file's place, a one-byte file, a copy missing its last byte and a copy
 * padded past the module's read limit. An empty string means no problem.
 */
#include "simhost/config_store_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/file_bytes.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) { return test_support::readFile(p.string()); }

// The store the build packs beside simhost, and variants of it.
TEST(ConfigStoreCheck, FindsWhatTheModuleWouldRefuse) {
    const fs::path exeDir = fs::path(SIMHOST_EXE).parent_path();
    EXPECT_EQ(configStorePath(exeDir.string()), (exeDir / "Calvera" / "F16.bin").string());
    EXPECT_EQ(configStoreProblem(exeDir.string()), "");
    const std::string packed = slurp(exeDir / "Calvera" / "F16.bin");

    const fs::path data = fs::path(TEST_BINARY_DIR) / "tmp" / "store-check";
    // Starting from an empty scratch folder keeps leftovers of earlier runs from hiding the
    // missing case.
    fs::remove_all(data);
    EXPECT_EQ(configStoreProblem(data.string()), "missing");
    fs::create_directories(data / "Calvera" / "F16.bin");
    EXPECT_EQ(configStoreProblem(data.string()), "a folder, not a file");
    // The folder has to go before the cases can write a file at that path.
    fs::remove_all(data / "Calvera" / "F16.bin");

    const struct {
        std::string bytes, problem;
    } cases[] = {
        {packed, ""},
        {packed.substr(0, 1), "too short (1 byte)"},
        {packed.substr(0, packed.size() - 1), "bad check byte (damaged, or not a packed store)"},
        // Past the module's limit it checks the byte at the limit.
        {packed + std::string(40960, 'x'),
         "bad check byte: the module reads only the first 40960 of its " +
             std::to_string(packed.size() + 40960) + " bytes"},
    };
    for (const auto& c : cases) {
        // trunc makes each case replace the whole file instead of leaving the tail of a longer
        // earlier one.
        std::ofstream(data / "Calvera" / "F16.bin", std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(configStoreProblem(data.string()), c.problem) << c.bytes.size();
    }
}

}  // namespace
}  // namespace simhost
