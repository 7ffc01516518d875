#pragma once
// An owner's sound device (the voice set's, the tone set's) and the clips it
// loads from the module's wave resources.
#include <cstdint>
#include <memory>

#include "platform/audio/sound_device.h"
#include "platform/win32/handles.h"
#include "sound/results.h"
#include "sound/sound_clip.h"

namespace sound {

inline constexpr uint32_t kCooperationPriority = platform::audio::kCooperationPriority;

class SoundDevice {
  public:
    // Releases a device made before; fails when there is no sound output.
    Result create(platform::win32::WindowHandle window, uint32_t cooperationLevel);
    // PCM format of the primary buffer.
    Result setPrimaryFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);
    // Loads WAVE (or WAV) resource `resourceId` of `module` into `count`
    // static buffers. `out` is written only on success.
    Result createClip(std::unique_ptr<SoundClip>* out, int resourceId,
                      platform::win32::ModuleHandle module, uint32_t creationFlags, uint32_t count);
    void release() { device_.reset(); }
    bool exists() const { return device_ != nullptr; }

  private:
    std::unique_ptr<platform::audio::Device> device_;
};

}  // namespace sound
