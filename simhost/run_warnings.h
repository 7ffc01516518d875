#pragma once
// What a run did that leaves pictures black or early while its exit status
// stays 0: a display that never drew anything but black, a configuration
// store that did not load (the module only beeps), pictures taken before a
// display first drew. One line each, for stderr (docs/simhost.md).
#include <cstdint>
#include <string>
#include <vector>

#include "simhost/simulator.h"

namespace simhost {

class RunWarnings {
  public:
    // A picture of the window taken at the frame, after its draws: the
    // gauges on it that have not drawn anything but black yet are noted.
    void picture(const PanelWindow& window, const std::string& file, int64_t frame);

    // The lines, once the run is over; dataDir is the simulator's folder.
    std::vector<std::string> lines(Simulator& sim, const std::string& dataDir) const;

  private:
    struct EarlyPicture {
        std::string file;
        int64_t frame = 0;
        std::vector<const GaugeInstance*> gauges;
    };
    std::vector<EarlyPicture> early_;
};

}  // namespace simhost
