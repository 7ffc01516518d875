#pragma once
// A fresh folder for the running test under the build's tmp/, kept after the
// test so its files can be looked at; prefix keeps suites apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path freshTestFolder(const std::string& prefix = "") {
    const auto dir = std::filesystem::path(TEST_BINARY_DIR) / "tmp" /
                     (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace test_support
