#pragma once
// Turns window pictures (0xFFRRGGBB pixels, as composed) into frames of the
// video encoder's pixel format.
#include <cstdint>
#include <string>
#include <vector>

#include "simhost/ffmpeg_handles.h"

namespace simhost {

class PictureFrames {
  public:
    // Throws HostError naming fileName when the converter cannot be had.
    PictureFrames(int width, int height, AVPixelFormat format, const std::string& fileName);

    // The frame holding the picture (width x height pixels), with its pts;
    // good until the next call.
    const AVFrame* convert(const std::vector<uint32_t>& pixels, int64_t pts);

  private:
    int width_, height_;
    ScaleContextPtr scale_;
    FramePtr frame_;
    std::string fileName_;
};

}  // namespace simhost
