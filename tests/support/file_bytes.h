#pragma once
// Whole files in and out, byte for byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::string& path);
// Replaces the file with the bytes; throws std::runtime_error when it
// cannot be written.
void writeFile(const std::string& path, std::string_view bytes);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace test_support
