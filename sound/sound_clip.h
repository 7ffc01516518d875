#pragma once
// A sound ready to play: one or more static buffers of the same wave data.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/sound_device.h"
#include "sound/results.h"
#include "sound/wave_source.h"

namespace sound {

// Creation flags the play operation looks at.
inline constexpr uint32_t kClipFrequencyControl = platform::audio::kControlFrequency;
inline constexpr uint32_t kClipPanControl = platform::audio::kControlPan;
inline constexpr uint32_t kClipVolumeControl = platform::audio::kControlVolume;
// Further buffers are made afresh rather than duplicated.
inline constexpr uint32_t kClipSeparateBuffers = 0x200;

inline constexpr uint32_t kPlayLooping = platform::audio::kPlayLooping;
inline constexpr int32_t kKeepFrequency = -1;

class SoundClip {
  public:
    SoundClip(std::vector<std::unique_ptr<platform::audio::Buffer>> buffers, uint32_t bufferBytes,
              uint32_t flags, std::unique_ptr<WaveSource> source);

    // Fills buffer `index` from the start of the data: the rest is silence,
    // or with `repeat` the data again until the buffer is full.
    Result fillBuffer(size_t index, bool repeat);
    // Restores a lost buffer; `restored` tells whether it had been lost.
    Result restoreBuffer(size_t index, bool* restored);

    // True while any buffer plays.
    bool isPlaying() const;
    // Plays a free buffer (or, all busy, any one) from its position.
    Result play(uint32_t priority, uint32_t playFlags, int32_t volume, int32_t frequency,
                int32_t pan);
    // Stops every buffer where it is.
    Result stop();

    size_t bufferCount() const { return buffers_.size(); }
    platform::audio::Buffer* buffer(size_t index) {
        return index < buffers_.size() ? buffers_[index].get() : nullptr;
    }
    uint32_t bufferBytes() const { return bufferBytes_; }
    const WaveSource& source() const { return *source_; }

  private:
    std::vector<std::unique_ptr<platform::audio::Buffer>> buffers_;
    uint32_t bufferBytes_;
    uint32_t flags_;
    std::unique_ptr<WaveSource> source_;
};

}  // namespace sound
