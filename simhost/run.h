#pragma once
// One simhost run: read the panel and scenario, load the modules, fly the
// frames, write the pictures and the event log.
#include <iosfwd>
#include <string>

#include "simhost/run_options.h"

namespace simhost {

class FrameObserver;

// Returns the exit status (0); throws HostError on bad input or output. A
// snapshot file needs an observer that writes it (zentra-tool snapshot).
int runSimhost(const RunOptions& options, std::ostream& report, FrameObserver* observer = nullptr);

// The folder simhost's executable is in.
std::string executableDir();

}  // namespace simhost
