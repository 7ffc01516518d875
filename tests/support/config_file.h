#pragma once
// A configuration text in a folder of its own, as config.ini.
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace test_support {

class ConfigFile {
  public:
    explicit ConfigFile(std::string_view text);
    const char* path() const { return path_.c_str(); }
    const std::string& dir() const { return dir_.path(); }

  private:
    TempDir dir_{"cfg"};
    std::string path_;
};

}  // namespace test_support
