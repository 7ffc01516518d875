#include "simhost/video_writer.h"

#include <cmath>
#include <cstdio>

extern "C" {
#include <libavutil/opt.h>
}

#include "simhost/host_error.h"

namespace simhost {
namespace {

constexpr AVPixelFormat kPixelFormat = AV_PIX_FMT_YUV444P;
// Low enough, with the encoder's eye for texture off, that thin coloured
// lines and hatching come back within a few levels of the pictures.
constexpr const char* kRateFactor = "6";
constexpr const char* kFidelity = "psy=0";
constexpr const char* kPreset = "veryfast";
constexpr int64_t kSoundBitRate = 64000;

// Releases an option list however the set-up ends.
struct Options {
    AVDictionary* list = nullptr;
    ~Options() { av_dict_free(&list); }
};

CodecContextPtr pictureCodec(int width, int height, double frameRate, const std::string& path) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) throw HostError(path, 0, "this FFmpeg has no H.264 encoder (libx264)");
    CodecContextPtr c(avcodec_alloc_context3(codec));
    if (!c) throw HostError(path, 0, "out of memory for the video");
    const AVRational rate = av_d2q(frameRate, 1 << 20);
    c->width = width;
    c->height = height;
    c->framerate = rate;
    c->time_base = av_inv_q(rate);
    c->pix_fmt = kPixelFormat;
    // A key frame every two seconds, so players can seek.
    c->gop_size = std::max(1, static_cast<int>(std::lround(frameRate * 2)));
    // A fixed count, not one per core: the encoder makes the same bytes on
    // every run and every machine, and still works beside the gauges.
    c->thread_count = 2;
    // The pictures converted with the usual matrix and range, said so in the file.
    c->colorspace = AVCOL_SPC_SMPTE170M;
    c->color_primaries = AVCOL_PRI_SMPTE170M;
    c->color_trc = AVCOL_TRC_SMPTE170M;
    c->color_range = AVCOL_RANGE_MPEG;
    av_opt_set(c->priv_data, "preset", kPreset, 0);
    av_opt_set(c->priv_data, "crf", kRateFactor, 0);
    av_opt_set(c->priv_data, "x264-params", kFidelity, 0);
    return c;
}

CodecContextPtr soundCodec(uint32_t soundRate, const std::string& path) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) throw HostError(path, 0, "this FFmpeg has no AAC encoder");
    CodecContextPtr c(avcodec_alloc_context3(codec));
    if (!c) throw HostError(path, 0, "out of memory for the video");
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = static_cast<int>(soundRate);
    const AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    avCheck(av_channel_layout_copy(&c->ch_layout, &mono), path, "cannot set up the sound");
    c->bit_rate = kSoundBitRate;
    c->time_base = AVRational{1, static_cast<int>(soundRate)};
    return c;
}

}  // namespace

VideoWriter::VideoWriter(const std::string& path, int width, int height, double frameRate,
                         uint32_t soundRate)
    : path_(path), part_{path + ".part"} {
    // The libraries' own chatter would bury simhost's one line; a failure
    // still names its reason in that line.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* raw = nullptr;
    avCheck(avformat_alloc_output_context2(&raw, nullptr, "mp4", part_.path.c_str()), path_,
            "cannot make the video");
    file_.reset(raw);
    pictures_ = std::make_unique<EncodedStream>(
        file_.get(), pictureCodec(width, height, frameRate, path_), nullptr, path_);
    sound_ =
        std::make_unique<EncodedStream>(file_.get(), soundCodec(soundRate, path_), nullptr, path_);
    pictureFrames_ = std::make_unique<PictureFrames>(width, height, kPixelFormat, path_);
    soundFrames_ = std::make_unique<SoundFrames>(sound_->codec(), path_);
    avCheck(avio_open(&file_->pb, part_.path.c_str(), AVIO_FLAG_WRITE), path_,
            "cannot write the video (--video)");
    part_.made = true;
    Options header;
    // The index goes first, so a player can start before the whole file is read.
    av_dict_set(&header.list, "movflags", "+faststart", 0);
    avCheck(avformat_write_header(file_.get(), &header.list), path_, "cannot write the video");
}

VideoWriter::PartFile::~PartFile() {
    if (made) std::remove(path.c_str());
}

void VideoWriter::addSound(const int16_t* samples, size_t count) {
    soundFrames_->add(samples, count);
}

void VideoWriter::encodeSound(bool last) {
    while (FramePtr frame = soundFrames_->next(last)) sound_->send(frame.get());
}

void VideoWriter::addPicture(const std::vector<uint32_t>& pixels) {
    // The sound up to this frame first, so the file interleaves as it goes.
    encodeSound(false);
    pictures_->send(pictureFrames_->convert(pixels, frames_++));
}

void VideoWriter::finish() {
    encodeSound(true);
    sound_->send(nullptr);
    pictures_->send(nullptr);
    avCheck(av_write_trailer(file_.get()), path_, "cannot complete the video");
    const int closed = avio_closep(&file_->pb);
    avCheck(closed, path_, "cannot complete the video");
    if (std::rename(part_.path.c_str(), path_.c_str()) != 0) {
        throw HostError(path_, 0, "cannot write the video (--video)");
    }
    part_.made = false;
}

}  // namespace simhost
