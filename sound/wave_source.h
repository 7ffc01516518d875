#pragma once
// A sound's wave data and format, read from its own copy of a module's
// "WAVE" (or "WAV") resource.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/wave_format.h"
#include "platform/win32/handles.h"
#include "sound/results.h"

namespace sound {

class WaveSource {
  public:
    // kFail when there is no such resource or it is not a good wave.
    Result openResource(platform::win32::ModuleHandle module, int id);
    // The same from bytes in memory (copied).
    Result openBytes(const uint8_t* data, size_t size);

    const platform::audio::WaveFormat& format() const { return format_; }
    uint32_t dataSize() const { return dataSize_; }

    // Back to the start of the data.
    void rewind() { readPos_ = 0; }
    // Up to `bytes` of data from the read position; the count read.
    uint32_t read(uint8_t* out, uint32_t bytes);

  private:
    std::vector<uint8_t> bytes_;
    platform::audio::WaveFormat format_;
    size_t dataOffset_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t readPos_ = 0;
};

}  // namespace sound
