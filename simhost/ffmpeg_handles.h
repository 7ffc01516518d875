#pragma once
// Owners of the FFmpeg objects that simhost's video writer (and the tests
// that decode its files) hold: each frees its object the way the library
// asks, so an error half way through a file leaks nothing.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace simhost {

struct CodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleContextFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
// A file opened for reading.
struct InputFormatClose {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
// A file made for writing: closes its file, when open, and frees the context.
struct OutputFormatFree {
    void operator()(AVFormatContext* f) const;
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using ScaleContextPtr = std::unique_ptr<SwsContext, ScaleContextFree>;
using InputFormatPtr = std::unique_ptr<AVFormatContext, InputFormatClose>;
using OutputFormatPtr = std::unique_ptr<AVFormatContext, OutputFormatFree>;

// Frames with buffers of their own; null when they cannot be had.
FramePtr makeVideoFrame(AVPixelFormat format, int width, int height);
FramePtr makeAudioFrame(AVSampleFormat format, const AVChannelLayout& layout, int samples);

// The library's words for an error code.
std::string avErrorText(int code);

// Throws HostError "file: what: the library's words" when code is an error.
void avCheck(int code, const std::string& file, const std::string& what);

}  // namespace simhost
