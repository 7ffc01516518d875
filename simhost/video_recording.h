#pragma once
// The run's video (--video): the main panel window (Window00) at every
// frame, with the sound mixdown, in one MP4 file (docs/simhost.md). The
// pictures are composed with the frame; converting and encoding them runs
// on a thread of its own beside the next frames, in the frames' order, so
// the file is the same as if it were written in line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simhost/ordered_worker.h"
#include "simhost/video_writer.h"

namespace simhost {

class Simulator;

class VideoRecording {
  public:
    // Throws HostError when the panel has no main window or the file cannot
    // be made.
    VideoRecording(const std::string& file, Simulator& sim, uint32_t soundRate);

    // The mixdown's samples as they are mixed (a SoundRecording listener);
    // they go to the encoder with the next frame's picture.
    void addSound(const int16_t* samples, size_t count) {
        sound_.insert(sound_.end(), samples, samples + count);
    }
    // After the frame's gauges drew. While the main window is closed (the
    // virtual cockpit view), the video holds its last picture. Throws
    // HostError when encoding an earlier frame failed.
    void frame();
    // Waits for the encoder and completes the file. Throws HostError.
    void finish();

  private:
    Simulator& sim_;
    size_t window_;
    // Used by the encoding thread alone once the recording is made.
    VideoWriter writer_;
    std::vector<uint32_t> last_;  // the picture shown last, held while the window is closed
    bool composed_ = false;       // a picture has been composed (the main thread's view)
    std::vector<int16_t> sound_;  // mixed since the last frame
    // Last: joined before the writer it feeds goes.
    OrderedWorker encoder_;
};

}  // namespace simhost
