#pragma once
// Which frames a run takes pictures at (--at, --every; docs/simhost.md).
#include <cstdint>
#include <set>

#include "simhost/run_options.h"

namespace simhost {

// Frame n is at n / rate seconds; the run's frames are 0 to lastFrame, its
// length `duration` seconds. A time is taken at the first frame at or after
// it. Throws HostError for an --at time after the end of the run.
std::set<int64_t> captureFrames(const RunOptions& o, double rate, int64_t lastFrame,
                                double duration);

}  // namespace simhost
