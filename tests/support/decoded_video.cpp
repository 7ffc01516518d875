/*
 * Reads a media file through FFmpeg into a DecodedVideo. It counts the streams, opens a decoder
 * for the best video stream and the best audio stream, and records codec names, picture size,
 * declared frame rate and durations. It then reads every packet, hands it to the decoder of its
 * stream and drains the frames that are ready. Video frames are counted in the order the decoder
 * returns them, and only the indices listed in keep are converted to pixels; audio frames add
 * their first channel as 16-bit samples. After the last packet, each decoder is flushed with a
 * null packet and drained once more, so frames it still holds are kept; any failure gives nullopt
 * with why set.
 */
#include "tests/support/decoded_video.h"

#include <algorithm>
#include <cmath>

#include "simhost/ffmpeg_handles.h"

namespace test_support {
namespace {

using namespace simhost;

// Pairs a stream index with its decoder; stream stays negative and codec empty when the file has
// no stream of that type.
struct Decoder {
    int stream = -1;
    CodecContextPtr codec;
};

// Returns true with no codec when no stream of the type exists, and false only when a stream
// exists but its decoder cannot be set up.
bool openDecoder(AVFormatContext* file, AVMediaType type, Decoder& d, std::string& why) {
    d.stream = av_find_best_stream(file, type, -1, -1, nullptr, 0);
    if (d.stream < 0) return true;  // counted as missing by the caller
    const AVCodecParameters* par = file->streams[d.stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    d.codec.reset(avcodec_alloc_context3(codec));
    if (!codec || !d.codec || avcodec_parameters_to_context(d.codec.get(), par) < 0 ||
        avcodec_open2(d.codec.get(), codec, nullptr) < 0) {
        why = "cannot open a decoder";
        return false;
    }
    return true;
}

// Keeps the size and only converts the pixel format, with point sampling; RGB32 gives each pixel
// as one 32-bit value with alpha in the top byte.
void keepPicture(const AVFrame& f, DecodedVideo& out) {
    ScaleContextPtr scale(sws_getContext(f.width, f.height, static_cast<AVPixelFormat>(f.format),
                                         f.width, f.height, AV_PIX_FMT_RGB32,
                                         SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                         nullptr, nullptr));
    // The destination rows are packed with no padding, which is why the stride is exactly width *
    // 4.
    std::vector<uint32_t> pixels(static_cast<size_t>(f.width) * f.height);
    uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int dstStride[1] = {f.width * 4};
    sws_scale(scale.get(), f.data, f.linesize, 0, f.height, dst, dstStride);
    // Stored under the current count, which drain raises only after this call, so the first
    // picture has index 0.
    out.pictures[out.frames] = std::move(pixels);
}

// Planar formats keep channel 0 in a plane of its own, so its samples are consecutive; packed
// formats interleave the channels, so channel 0 is every nb_channels-th value.
void keepSound(const AVFrame& f, DecodedVideo& out) {
    // The first channel of planar or packed float or 16-bit samples.
    const int step = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(f.format))
                         ? 1
                         : f.ch_layout.nb_channels;
    for (int i = 0; i < f.nb_samples; ++i) {
        double v = 0.0;
        // Taking the packed form lets planar and packed formats share one case; any other format
        // leaves v at 0, and a zero sample is still appended.
        switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(f.format))) {
            case AV_SAMPLE_FMT_FLT:
                v = reinterpret_cast<const float*>(f.data[0])[i * step];
                break;
            case AV_SAMPLE_FMT_S16:
                v = reinterpret_cast<const int16_t*>(f.data[0])[i * step] / 32768.0;
                break;
            default:
                break;
        }
        // Float 0.5 gives 16384, while float 1.0 gives 32768 and is clamped to 32767.
        out.sound.samples.push_back(
            static_cast<int16_t>(std::clamp(std::lround(v * 32768.0), -32768L, 32767L)));
    }
}

// Takes every frame the decoder has ready; false on a decoding error.
bool drain(Decoder& d, AVFrame* frame, const std::set<int64_t>& keep, DecodedVideo& out) {
    while (true) {
        const int r = avcodec_receive_frame(d.codec.get(), frame);
        // EAGAIN means the decoder needs more input, and EOF follows a flush; both end the drain
        // without error.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        if (d.codec->codec_type == AVMEDIA_TYPE_VIDEO) {
            if (keep.count(out.frames)) keepPicture(*frame, out);
            ++out.frames;
        } else {
            keepSound(*frame, out);
        }
        // Frees the frame's data so that the same frame can be filled again on the next receive.
        av_frame_unref(frame);
    }
}

}  // namespace

std::optional<DecodedVideo> decodeVideo(const std::string& path, const std::set<int64_t>& keep,
                                        std::string& why) {
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) {
        why = "cannot open " + path;
        return std::nullopt;
    }
    // Takes ownership only after a successful open.
    InputFormatPtr file(raw);
    if (avformat_find_stream_info(file.get(), nullptr) < 0) {
        why = "no stream information";
        return std::nullopt;
    }
    DecodedVideo out;
    for (unsigned i = 0; i < file->nb_streams; ++i) {
        const AVMediaType type = file->streams[i]->codecpar->codec_type;
        // Each comparison adds 1 or 0.
        out.videoStreams += type == AVMEDIA_TYPE_VIDEO;
        out.soundStreams += type == AVMEDIA_TYPE_AUDIO;
    }
    // Duration is counted in time_base units, so 90000 with a time base of 1/90000 gives 1.0
    // second; a missing or non-positive duration gives 0.
    const auto seconds = [&](int stream) {
        const AVStream* s = file->streams[stream];
        return s->duration > 0 ? static_cast<double>(s->duration) * av_q2d(s->time_base) : 0.0;
    };
    Decoder video, sound;
    // Short-circuits, so the audio decoder is not opened when the video one fails.
    if (!openDecoder(file.get(), AVMEDIA_TYPE_VIDEO, video, why) ||
        !openDecoder(file.get(), AVMEDIA_TYPE_AUDIO, sound, why)) {
        return std::nullopt;
    }
    if (video.codec) {
        out.videoCodec = video.codec->codec->name;
        out.width = video.codec->width;
        out.height = video.codec->height;
        out.frameRate = av_q2d(file->streams[video.stream]->avg_frame_rate);
        out.videoSeconds = seconds(video.stream);
    }
    if (sound.codec) {
        out.soundCodec = sound.codec->codec->name;
        out.sound.rate = static_cast<uint32_t>(sound.codec->sample_rate);
        out.soundSeconds = seconds(sound.stream);
    }
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    while (av_read_frame(file.get(), packet.get()) >= 0) {
        // A stream without a decoder has a negative index that no packet carries, and packets of
        // other streams get no decoder and are skipped.
        Decoder* d = packet->stream_index == video.stream   ? &video
                     : packet->stream_index == sound.stream ? &sound
                                                            : nullptr;
        const bool ok = !d || (avcodec_send_packet(d->codec.get(), packet.get()) >= 0 &&
                               drain(*d, frame.get(), keep, out));
        av_packet_unref(packet.get());
        if (!ok) {
            why = "a packet does not decode";
            return std::nullopt;
        }
    }
    // A null packet puts the decoder into draining mode, and drain then runs until it sees EOF.
    for (Decoder* d : {&video, &sound}) {
        if (d->codec && (avcodec_send_packet(d->codec.get(), nullptr) < 0 ||
                         !drain(*d, frame.get(), keep, out))) {
            why = "the end does not decode";
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace test_support
