#pragma once
// The run's video (--video): the main panel window (Window00) at every
// frame, with the sound mixdown, in one MP4 file (docs/simhost.md).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simhost/video_writer.h"

namespace simhost {

class Simulator;

class VideoRecording {
  public:
    // Throws HostError when the panel has no main window or the file cannot
    // be made.
    VideoRecording(const std::string& file, Simulator& sim, uint32_t soundRate);

    // The mixdown's samples as they are mixed (a SoundRecording listener).
    void addSound(const int16_t* samples, size_t count) { writer_.addSound(samples, count); }
    // After the frame's gauges drew. While the main window is closed (the
    // virtual cockpit view), the video holds its last picture.
    void frame();
    void finish() { writer_.finish(); }

  private:
    Simulator& sim_;
    size_t window_;
    VideoWriter writer_;
    std::vector<uint32_t> last_;
};

}  // namespace simhost
