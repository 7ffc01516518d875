#pragma once
// What every run of the loop sets up before its first frame, offline or
// live: the panel and scenario read, the data folder made current (with the
// run's own configuration when one is given), the simulator's main window
// class registered and the modules loaded with their gauges placed.
#include <memory>
#include <optional>
#include <string>

#include "simhost/config_data_folder.h"
#include "simhost/run_options.h"
#include "simhost/simulator.h"

namespace simhost {

class RunSetup {
  public:
    // Throws HostError on the first bad input.
    explicit RunSetup(const RunOptions& options);
    ~RunSetup();
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;

    Simulator& sim() { return *sim_; }
    // The folder the simulator runs in for this run.
    const std::string& dataDir() const { return dataDir_; }

  private:
    std::optional<ConfigDataFolder> configFolder_;
    std::string dataDir_;
    bool windowClass_ = false;
    std::unique_ptr<Simulator> sim_;
};

}  // namespace simhost
