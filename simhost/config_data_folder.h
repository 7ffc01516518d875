#pragma once
// `simhost --config FILE`: a data folder made for one run, where FILE is the
// configuration store Calvera/F16.bin and everything else of the run's data
// folder is linked in; removed when the run ends. A configuration text is
// checked and packed by zentra-tool (refused when the check finds anything);
// a store, told apart by zentra-tool unpacking it, is used as it is.
#include <string>

namespace simhost {

class ConfigDataFolder {
  public:
    // Throws HostError (the tool has listed any findings on stderr).
    ConfigDataFolder(const std::string& configFile, const std::string& dataDir);
    ~ConfigDataFolder();
    ConfigDataFolder(const ConfigDataFolder&) = delete;
    ConfigDataFolder& operator=(const ConfigDataFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace simhost
