#pragma once
// The run's sound: sets platform/audio's output to a WAV mixdown, advances
// the mix with the frames, and logs every start and stop of a sound with
// the module whose gauge made it (sounds.csv, docs/sound.md).
#include <cstdint>
#include <string>
#include <vector>

#include "simhost/sound_tap.h"

namespace simhost {

class Simulator;

// The mixdown's rate: 16 kHz mono 16-bit holds the 16 kHz voice samples as
// they are and the 8 kHz tones at twice their rate.
inline constexpr uint32_t kMixRate = 16000;

struct LoggedSound {
    double time = 0.0;
    std::string module;  // the module whose gauge was running, or "-"
    int32_t resource = 0;
    std::string action;  // play, loop, stop
    int32_t volume = 0;  // hundredths of a decibel
};

class SoundRecording {
  public:
    // Throws HostError when the mixdown file cannot be made. A listener
    // hears every sample of the mixdown as it is mixed (the video's track).
    SoundRecording(const std::string& audioFile, const Simulator& sim, SoundListener listener = {});
    // Without finish(), no mixdown is left behind.
    ~SoundRecording();
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;

    // Mixes up to the time, before the gauges of the frame at that time run.
    void advanceTo(double seconds);
    // Completes the mixdown and writes the sound log; throws HostError.
    void finish(const std::string& logFile);

    const std::vector<LoggedSound>& sounds() const { return sounds_; }
    static std::string csv(const std::vector<LoggedSound>& sounds);

  private:
    std::string audioFile_;
    std::vector<LoggedSound> sounds_;
};

}  // namespace simhost
