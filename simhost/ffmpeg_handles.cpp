/*
 * Frees output format contexts, builds frames that own their buffers, and turns FFmpeg error codes
 * into HostError text.
 */
#include "simhost/ffmpeg_handles.h"

#include "simhost/host_error.h"

namespace simhost {

void OutputFormatFree::operator()(AVFormatContext* f) const {
    // The I/O context is closed only when the format writes to a file and one was opened.
    if (f->pb && !(f->oformat->flags & AVFMT_NOFILE)) avio_closep(&f->pb);
    avformat_free_context(f);
}

FramePtr makeVideoFrame(AVPixelFormat format, int width, int height) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return nullptr;
    frame->format = format;
    frame->width = width;
    frame->height = height;
    // On any failure the FramePtr frees the half-made frame, and null is returned.
    if (av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
    return frame;
}

FramePtr makeAudioFrame(AVSampleFormat format, const AVChannelLayout& layout, int samples) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return nullptr;
    frame->format = format;
    frame->nb_samples = samples;
    // The layout is copied into the frame before its buffers are sized, since the buffer size
    // depends on the channel count.
    if (av_channel_layout_copy(&frame->ch_layout, &layout) < 0 ||
        av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    return frame;
}

std::string avErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void avCheck(int code, const std::string& file, const std::string& what) {
    if (code < 0) throw HostError(file, 0, what + ": " + avErrorText(code));
}

}  // namespace simhost
