#include "simhost/sound_frames.h"

#include <algorithm>

#include "simhost/host_error.h"

namespace simhost {

SoundFrames::SoundFrames(const AVCodecContext& codec, const std::string& fileName)
    : codec_(codec),
      // An encoder that takes any size still gets frames of a common size.
      frameSize_(codec.frame_size > 0 ? static_cast<size_t>(codec.frame_size) : 1024),
      fileName_(fileName) {}

void SoundFrames::add(const int16_t* samples, size_t count) {
    queued_.insert(queued_.end(), samples, samples + count);
}

FramePtr SoundFrames::next(bool last) {
    const size_t left = queued_.size() - taken_;
    if (left == 0 || (left < frameSize_ && !last)) return nullptr;
    const size_t count = std::min(left, frameSize_);
    // A short last frame only where the encoder takes one; otherwise silence fills it.
    const bool shortLast = codec_.codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    const size_t size = shortLast ? count : frameSize_;
    FramePtr frame = makeAudioFrame(AV_SAMPLE_FMT_FLTP, codec_.ch_layout, static_cast<int>(size));
    if (!frame) throw HostError(fileName_, 0, "out of memory for the video's sound");
    float* out = reinterpret_cast<float*>(frame->data[0]);
    const int16_t* in = queued_.data() + taken_;
    for (size_t i = 0; i < size; ++i) out[i] = i < count ? in[i] / 32768.0f : 0.0f;
    frame->pts = pts_;
    pts_ += static_cast<int64_t>(count);
    taken_ += count;
    // Drop what was taken once it is most of the queue, so it stays short.
    if (taken_ * 2 >= queued_.size()) {
        queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(taken_));
        taken_ = 0;
    }
    return frame;
}

}  // namespace simhost
