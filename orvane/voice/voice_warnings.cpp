#include "orvane/voice/voice_warnings.h"

#include "sound/main_window_device.h"

namespace orvane {

namespace {
// The order the voices load in; the stall voice comes before the low-value one.
constexpr Voice kLoadOrder[] = {Voice::CheckGear, Voice::SinkRate, Voice::Unused,  Voice::GearUp,
                                Voice::GearDown,  Voice::Stall,    Voice::LowValue};
constexpr int32_t kFullVolume = 0;  // hundredths of a decibel: no attenuation
}  // namespace

bool VoiceWarnings::Repeat::due(double now, double interval) const {
    // A clock set back (a flight reloaded) must not hold a warning off until
    // it has caught up again.
    return !warned || now > last + interval || now < last;
}

void VoiceWarnings::createVoiceSet() {
    set_ = std::make_unique<VoiceSet>();
    sound::openOnMainWindow(set_->device);
    for (Voice v : kLoadOrder) {
        set_->device.createClip(&set_->clips[static_cast<size_t>(v)], voiceResource(v), module_,
                                sound::kClipVolumeControl, 1);
    }
}

void VoiceWarnings::play(Voice v) {
    sound::SoundClip* clip = set_->clips[static_cast<size_t>(v)].get();
    if (!clip || clip->isPlaying()) return;
    clip->play(0, 0, kFullVolume, sound::kKeepFrequency, 0);
}

void VoiceWarnings::playRepeated(Voice v, Repeat& repeat, double interval, double now) {
    if (!repeat.due(now, interval)) return;
    play(v);
    // Taken also when the voice was still playing and did not start again.
    repeat.last = now;
    repeat.warned = true;
}

void VoiceWarnings::run(const VoiceInputs& in) {
    if (!set_) createVoiceSet();

    if (!in.gearAllDown) {
        if (in.heightFeet < kLowHeightFeet) play(Voice::CheckGear);
        if (-kSinkRateSeconds * in.verticalSpeedFps > in.heightFeet) play(Voice::SinkRate);
    }
    if (in.gearAllUp) {
        if (gearUpPending_) play(Voice::GearUp);
        gearUpPending_ = false;
    } else {
        gearUpPending_ = true;
    }
    if (in.gearAllDown) {
        if (gearDownPending_) play(Voice::GearDown);
        gearDownPending_ = false;
    } else {
        gearDownPending_ = true;
    }
    if (in.stalling) playRepeated(Voice::Stall, stall_, kStallRepeatSeconds, in.simTime);
    if (in.lowValue < kLowValueLimit)
        playRepeated(Voice::LowValue, lowValue_, kLowValueRepeatSeconds, in.simTime);
}

}  // namespace orvane
