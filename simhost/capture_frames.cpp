#include "simhost/capture_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "simhost/host_error.h"

namespace simhost {

std::set<int64_t> captureFrames(const RunOptions& o, double rate, int64_t lastFrame,
                                double duration) {
    std::set<int64_t> frames;
    // A millionth of a frame of slack keeps k x 0.1 s on the frame it means.
    const auto frameAt = [&](double t) {
        return std::min<int64_t>(static_cast<int64_t>(std::ceil(t * rate - 1e-6)), lastFrame);
    };
    for (double t : o.atTimes) {
        if (t > duration + 1e-9) {
            char msg[128];
            std::snprintf(msg, sizeof msg,
                          "simhost: --at: time %g is after the end of the run (%g s)", t, duration);
            throw HostError(msg);
        }
        frames.insert(frameAt(t));
    }
    if (o.everyFrames > 0) {
        for (int64_t f = o.everyFrames; f <= lastFrame; f += o.everyFrames) frames.insert(f);
    }
    if (o.everySeconds > 0.0) {
        // Shorter than a frame: every frame; the loop stays within the run's frames.
        if (o.everySeconds * rate <= 1.0) {
            for (int64_t f = 1; f <= lastFrame; ++f) frames.insert(f);
        } else {
            for (int64_t k = 1; k * o.everySeconds <= duration + 1e-9; ++k) {
                frames.insert(frameAt(k * o.everySeconds));
            }
        }
    }
    if (o.atTimes.empty() && o.everyFrames == 0 && o.everySeconds == 0.0) frames.insert(lastFrame);
    return frames;
}

}  // namespace simhost
