#pragma once
// A video file read back with the libraries simhost wrote it with: its
// streams, every picture counted (the ones asked for kept as 0xFFRRGGBB
// pixels) and the whole sound track as 16-bit samples.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/wave_audio.h"

namespace test_support {

struct DecodedVideo {
    int videoStreams = 0;
    int soundStreams = 0;
    std::string videoCodec, soundCodec;  // decoder names
    int width = 0, height = 0;
    double frameRate = 0.0;                             // as the stream declares it
    double videoSeconds = 0.0, soundSeconds = 0.0;      // the streams' declared lengths
    int64_t frames = 0;                                 // pictures decoded
    std::map<int64_t, std::vector<uint32_t>> pictures;  // index shown -> pixels
    // The first sound stream's first channel: every sample decoded, so up
    // to one coded frame longer than the stream declares.
    MonoSound sound;
};

// Empty when the file cannot be read or decoded; why says what went wrong.
std::optional<DecodedVideo> decodeVideo(const std::string& path, const std::set<int64_t>& keep,
                                        std::string& why);

}  // namespace test_support
