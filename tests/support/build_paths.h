// Where this build keeps the sources, its own output, the modules and the
// programs the tests run. The values live in the build folder's generated
// build_paths.cpp, not in the compile lines, so that no compiled test or
// benchmark carries an absolute path: a clean clone elsewhere reuses the
// cached objects. Every test and benchmark gets this header forced in.
#pragma once

#include <string>

namespace test_support {

const std::string& sourceDir();
const std::string& binaryDir();
const std::string& gaugeModuleDir();
const std::string& simhostExe();
const std::string& artProgram();
const std::string& win32FixturePath();

}  // namespace test_support

#define TEST_SOURCE_DIR (::test_support::sourceDir())
#define TEST_BINARY_DIR (::test_support::binaryDir())
#define GAUGE_MODULE_DIR (::test_support::gaugeModuleDir())
#define SIMHOST_EXE (::test_support::simhostExe())
#define ART_PROGRAM (::test_support::artProgram())
#define WIN32_FIXTURE_PATH (::test_support::win32FixturePath())
