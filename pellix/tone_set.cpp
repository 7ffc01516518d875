/*
 * Loads the ten tone clips, maps a 0 to 100 level to attenuation, and loops one tone per 10 ft
 * band.
 */
#include "pellix/tone_set.h"

#include <algorithm>

#include "sound/main_window_device.h"

namespace pellix {

int32_t volumeForLevel(int level) {
    if (level <= 0) return -9600;
    // Level 30 gives (30 - 100) x 30 = -2100; levels above 100 clamp to 0, no attenuation.
    return (std::min(level, 100) - 100) * 30;
}

ToneSet::ToneSet(platform::win32::ModuleHandle module) {
    sound::openOnMainWindow(device_);
    for (int i = 0; i < kToneCount; ++i) {
        device_.createClip(&clips_[static_cast<size_t>(i)], kFirstToneResource + i, module,
                           sound::kClipVolumeControl, 1);
    }
    setVolumeLevel(kStartLevel);
}

ToneSet::~ToneSet() { device_.release(); }

void ToneSet::stopAll() {
    for (auto& clip : clips_) {
        if (clip) clip->stop();
    }
}

void ToneSet::selectTone(int heightFeet) {
    for (int k = 1; k <= kToneCount; ++k) {
        // 32 ft skips bands 1 to 3 and stops at k = 4 (32 < 40), clip 3; a missing or already
        // playing clip leaves the others as they are.
        if (heightFeet >= kBandFeet * k) continue;
        auto& clip = clips_[static_cast<size_t>(k - 1)];
        if (clip && !clip->isPlaying()) {
            stopAll();
            clip->play(0, sound::kPlayLooping, volume_, sound::kKeepFrequency, 0);
        }
        return;
    }
    stopAll();
}

}  // namespace pellix
