#pragma once
// The altimeter's tones: a sound device and ten looping clips, one per 10 ft
// band below 100 ft, the highest pitch lowest.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/win32/handles.h"
#include "sound/sound_clip.h"
#include "sound/sound_device.h"

namespace pellix {

inline constexpr int kToneCount = 10;
inline constexpr int kFirstToneResource = 4096;
inline constexpr int kBandFeet = 10;
inline constexpr int kStartLevel = 30;

// Hundredths of a decibel for a level of 0 to 100: (level - 100) x 30, and
// level 0 nearly silent.
int32_t volumeForLevel(int level);

class ToneSet {
  public:
    // Binds a device to the simulator's main window and loads the ten
    // clips of `module`; a clip that cannot be made stays missing.
    explicit ToneSet(platform::win32::ModuleHandle module);
    ~ToneSet();
    ToneSet(const ToneSet&) = delete;
    ToneSet& operator=(const ToneSet&) = delete;

    void setVolumeLevel(int level) { volume_ = volumeForLevel(level); }
    int32_t volume() const { return volume_; }

    // Loops the tone of the band `heightFeet` is in, stopping the others
    // first; the tone already sounding goes on. At 100 ft and above, silence.
    void selectTone(int heightFeet);
    void stopAll();

  private:
    int32_t volume_ = 0;
    sound::SoundDevice device_;
    std::array<std::unique_ptr<sound::SoundClip>, kToneCount> clips_;
};

}  // namespace pellix
