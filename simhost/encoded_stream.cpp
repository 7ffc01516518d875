#include "simhost/encoded_stream.h"

#include "simhost/host_error.h"

namespace simhost {

EncodedStream::EncodedStream(AVFormatContext* file, CodecContextPtr codec, AVDictionary** options,
                             const std::string& fileName)
    : file_(file), codec_(std::move(codec)), packet_(av_packet_alloc()), fileName_(fileName) {
    if (!packet_) throw HostError(fileName_, 0, "out of memory for the video");
    // MP4 keeps the decoder's set-up in its header, not in the stream.
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avCheck(avcodec_open2(codec_.get(), codec_->codec, options), fileName_,
            std::string("cannot open the ") + codec_->codec->name + " encoder");
    stream_ = avformat_new_stream(file_, nullptr);
    if (!stream_) throw HostError(fileName_, 0, "cannot add a stream to the video");
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    avCheck(avcodec_parameters_from_context(stream_->codecpar, codec_.get()), fileName_,
            "cannot describe the video's stream");
}

void EncodedStream::send(const AVFrame* frame) {
    avCheck(avcodec_send_frame(codec_.get(), frame), fileName_, "cannot encode the video");
    while (true) {
        const int r = avcodec_receive_packet(codec_.get(), packet_.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        avCheck(r, fileName_, "cannot encode the video");
        // A picture lasts one frame, the last one too: the file's length is the run's.
        if (packet_->duration == 0 && codec_->framerate.num > 0) {
            packet_->duration = av_rescale_q(1, av_inv_q(codec_->framerate), codec_->time_base);
        }
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        // The muxer takes the packet's data and leaves it blank.
        avCheck(av_interleaved_write_frame(file_, packet_.get()), fileName_,
                "cannot write the video");
    }
}

}  // namespace simhost
