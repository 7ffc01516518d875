#pragma once
// One encoder feeding one stream of a file being written: frames go in, and
// the packets that come out go to the file in the stream's time base through
// the muxer's interleaving. The video writer holds one for the pictures and
// one for the sound.
#include <string>

#include "simhost/ffmpeg_handles.h"

namespace simhost {

class EncodedStream {
  public:
    // Opens the set-up codec with its options and adds its stream to the
    // file; throws HostError naming fileName.
    EncodedStream(AVFormatContext* file, CodecContextPtr codec, AVDictionary** options,
                  const std::string& fileName);
    EncodedStream(const EncodedStream&) = delete;
    EncodedStream& operator=(const EncodedStream&) = delete;

    const AVCodecContext& codec() const { return *codec_; }
    // Encodes the frame (pts in the codec's time base) and writes what comes
    // out; null drains the encoder. Throws HostError.
    void send(const AVFrame* frame);

  private:
    AVFormatContext* file_;
    CodecContextPtr codec_;
    AVStream* stream_ = nullptr;
    PacketPtr packet_;
    std::string fileName_;
};

}  // namespace simhost
