/*
 * Parses a WAVE RIFF from its own copy of the bytes. The fmt chunk gives the format, with extra
 * bytes for non-PCM tags. The data chunk's offset and size are kept so read can copy from them
 * sequentially. openResource tries the "WAVE" resource type, then "WAV".
 */
#include "sound/wave_source.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/resources.h"
#include "sound/riff_chunks.h"

namespace sound {

Result WaveSource::openResource(platform::win32::ModuleHandle module, int id) {
    platform::win32::ResourceData res = platform::win32::findResource(module, id, "WAVE");
    if (!res) res = platform::win32::findResource(module, id, "WAV");
    if (!res) return kFail;
    return openBytes(res.data, res.size);
}

Result WaveSource::openBytes(const uint8_t* data, size_t size) {
    *this = WaveSource{};
    if (!data && size) return kFail;
    std::vector<uint8_t> copy(data, data + size);
    const std::span<const uint8_t> bytes(copy);

    const auto riff = riffForm(bytes, "WAVE");
    if (!riff) return kFail;
    const auto fmt = findChunk(bytes, *riff, "fmt ");
    if (!fmt || fmt->size < 16) return kFail;
    platform::audio::WaveFormat f;
    const size_t at = fmt->offset;
    f.formatTag = read16(bytes, at);
    f.channels = read16(bytes, at + 2);
    f.samplesPerSec = read32(bytes, at + 4);
    f.avgBytesPerSec = read32(bytes, at + 8);
    f.blockAlign = read16(bytes, at + 12);
    f.bitsPerSample = read16(bytes, at + 14);
    if (f.formatTag != platform::audio::kFormatPcm) {
        // The extra size and that many bytes must be in the chunk.
        if (fmt->size < 18) return kFail;
        const uint16_t extra = read16(bytes, at + 16);
        // fmt->size is at least 18 here, so the subtraction cannot wrap.
        if (extra > fmt->size - 18) return kFail;
        f.extra.assign(copy.begin() + static_cast<std::ptrdiff_t>(at + 18),
                       copy.begin() + static_cast<std::ptrdiff_t>(at + 18 + extra));
    }
    const auto data_ = findChunk(bytes, *riff, "data");
    if (!data_) return kFail;

    bytes_ = std::move(copy);
    format_ = std::move(f);
    dataOffset_ = data_->offset;
    dataSize_ = data_->size;
    readPos_ = 0;
    return kOk;
}

uint32_t WaveSource::read(uint8_t* out, uint32_t bytes) {
    // readPos_ never passes dataSize_, so the remainder cannot wrap; at the end n is 0 and nothing
    // is copied.
    const uint32_t n = std::min(bytes, dataSize_ - readPos_);
    if (n) std::memcpy(out, bytes_.data() + dataOffset_ + readPos_, n);
    readPos_ += n;
    return n;
}

}  // namespace sound
