#pragma once
// Why the configuration store in a data folder would not load, judged by the
// host from the file alone (the module only beeps).
#include <string>

namespace simhost {

// The store's path in the data folder (dataDir/Calvera/F16.bin).
std::string configStorePath(const std::string& dataDir);

// Empty when the store is sound; else what is wrong with it ("missing",
// "too short (1 byte)", "bad check byte", ...).
std::string configStoreProblem(const std::string& dataDir);

}  // namespace simhost
