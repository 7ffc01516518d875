#include "simhost/picture_frames.h"

#include "simhost/host_error.h"

namespace simhost {

PictureFrames::PictureFrames(int width, int height, AVPixelFormat format,
                             const std::string& fileName)
    : width_(width),
      height_(height),
      // Same size: only the colours change, rounded as closely as the
      // converter can so the decoded frames stay near the pictures.
      scale_(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, format,
                            SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr,
                            nullptr)),
      frame_(makeVideoFrame(format, width, height)),
      fileName_(fileName) {
    if (!scale_ || !frame_) throw HostError(fileName_, 0, "cannot convert pictures for the video");
}

const AVFrame* PictureFrames::convert(const std::vector<uint32_t>& pixels, int64_t pts) {
    if (pixels.size() != static_cast<size_t>(width_) * height_) {
        throw HostError(fileName_, 0, "a picture of another size than the video's");
    }
    // The encoder may still hold the last frame's buffers.
    avCheck(av_frame_make_writable(frame_.get()), fileName_, "cannot convert a picture");
    const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(pixels.data())};
    const int srcStride[1] = {width_ * 4};
    sws_scale(scale_.get(), src, srcStride, 0, height_, frame_->data, frame_->linesize);
    frame_->pts = pts;
    return frame_.get();
}

}  // namespace simhost
