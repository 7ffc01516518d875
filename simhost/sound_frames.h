#pragma once
// Cuts the mixdown's 16-bit samples into frames of the sound encoder's size
// and sample format (planar float, as the AAC encoder takes them).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simhost/ffmpeg_handles.h"

namespace simhost {

class SoundFrames {
  public:
    // codec: the opened sound encoder, one channel of planar float.
    SoundFrames(const AVCodecContext& codec, const std::string& fileName);

    // Queues samples; throws nothing but running out of memory.
    void add(const int16_t* samples, size_t count);
    // The next whole frame, pts counted in samples; null when fewer samples
    // are queued. With last, what is left makes a frame (null when nothing
    // is). Throws HostError.
    FramePtr next(bool last);

  private:
    const AVCodecContext& codec_;
    size_t frameSize_;
    std::vector<int16_t> queued_;
    size_t taken_ = 0;  // of queued_
    int64_t pts_ = 0;
    std::string fileName_;
};

}  // namespace simhost
