#pragma once
// orvane's spoken warnings: low height with the gear not down, sink rate,
// gear now up, gear now down, stall, and the low-value warning. The DED
// callback runs them once per new simulation step.
#include <array>
#include <memory>

#include "orvane/voice/voice_inputs.h"
#include "platform/win32/handles.h"
#include "sound/sound_clip.h"
#include "sound/sound_device.h"

namespace orvane {

// The voice samples: orvane's WAVE resources.
enum class Voice { CheckGear, SinkRate, Unused, GearUp, GearDown, LowValue, Stall, Count };
inline constexpr int kVoiceCount = static_cast<int>(Voice::Count);
inline constexpr int voiceResource(Voice v) {
    constexpr int ids[kVoiceCount] = {4096, 4097, 4098, 4099, 4100, 4101, 4102};
    return ids[static_cast<int>(v)];
}

inline constexpr double kLowHeightFeet = 50.0;
inline constexpr double kSinkRateSeconds = 10.0;  // ground within this: sink rate
inline constexpr double kStallRepeatSeconds = 2.0;
inline constexpr double kLowValueLimit = 1000.0;
inline constexpr double kLowValueRepeatSeconds = 10.0;

class VoiceWarnings {
  public:
    // Nothing is loaded until the first run.
    explicit VoiceWarnings(platform::win32::ModuleHandle module) : module_(module) {}

    void run(const VoiceInputs& in);

  private:
    // A warning repeated at most once per interval while its condition holds.
    struct Repeat {
        double last = 0.0;
        bool warned = false;
        bool due(double now, double interval) const;
    };

    struct VoiceSet {
        sound::SoundDevice device;
        std::array<std::unique_ptr<sound::SoundClip>, kVoiceCount> clips;
    };

    void createVoiceSet();
    // Once from the start at full volume, unless it is missing or still playing.
    void play(Voice v);
    void playRepeated(Voice v, Repeat& repeat, double interval, double now);

    platform::win32::ModuleHandle module_;
    std::unique_ptr<VoiceSet> set_;
    bool gearUpPending_ = false;
    bool gearDownPending_ = false;
    Repeat stall_;
    Repeat lowValue_;
};

}  // namespace orvane
