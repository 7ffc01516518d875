#pragma once
// The mixer's host side: simhost sets the output, advances the mix in
// simulation time and watches the sounds the modules start and stop. Every
// device's playing buffers mix into the one output.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::audio {

// Where the mixed sound goes: mono 16-bit samples at rate().
class Output {
  public:
    virtual ~Output() = default;
    virtual uint32_t rate() const = 0;
    virtual void write(const int16_t* samples, size_t count) = 0;
    // Completes what was written; false when it could not be saved.
    virtual bool finish() { return true; }
};

// Replaces the output and starts the mix clock at 0. Null: no output, so
// creating a device fails.
void setOutput(std::unique_ptr<Output> output);
// Takes the output back (for finish()); the mix has no output after it.
std::unique_ptr<Output> takeOutput();

// Mixes every playing buffer up to this simulation time (seconds since the
// output was set). Earlier times do nothing.
void advanceTo(double seconds);
double mixedSeconds();

enum class SoundAction { Play, Loop, Stop };
struct SoundEvent {
    double time = 0.0;  // mix time when it happened
    int32_t tag = 0;    // the buffer's tag
    SoundAction action = SoundAction::Play;
    int32_t volume = 0;  // hundredths of a decibel
};
// Gets each start of a buffer that was not playing and each stop of one that
// was, on the calling thread. An empty observer stops watching.
void setSoundObserver(std::function<void(const SoundEvent&)> observer);

const char* actionName(SoundAction action);

}  // namespace platform::audio
