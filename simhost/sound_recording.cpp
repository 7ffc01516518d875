/*
 * Routes the audio mixer's output to a WAV mixdown, optionally through a tap, and logs each sound
 * start and stop the mixer reports, tagged with the module of the gauge running at that moment.
 * Construction installs the output and the observer, advanceTo() mixes up to each frame's time,
 * and finish() takes the output back, completes the file and writes the log as CSV. The destructor
 * removes both the observer and the output, whether or not finish() ran.
 */
#include "simhost/sound_recording.h"

#include <cstdio>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "simhost/csv_field.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"
#include "simhost/whole_file.h"

namespace simhost {

namespace pa = platform::audio;

SoundRecording::SoundRecording(const std::string& audioFile, const Simulator& sim,
                               SoundListener listener)
    : audioFile_(audioFile) {
    auto output = pa::makeWavFileOutput(audioFile, kMixRate);
    if (!output) throw HostError(audioFile, 0, "cannot write the sound mixdown (--audio)");
    // The tap sits between the mixer and the file, so the listener gets the same samples the WAV
    // gets.
    if (listener) output = tapOutput(std::move(output), std::move(listener));
    pa::setOutput(std::move(output));
    // Sounds start and stop on the gauge thread, inside a gauge's code.
    pa::setSoundObserver([this, &sim](const pa::SoundEvent& e) {
        const GaugeInstance* g = sim.currentGauge();
        sounds_.push_back(
            {e.time, g ? g->module().name : "-", e.tag, pa::actionName(e.action), e.volume});
    });
}

SoundRecording::~SoundRecording() {
    pa::setSoundObserver({});
    pa::setOutput(nullptr);
}

void SoundRecording::advanceTo(double seconds) { pa::advanceTo(seconds); }

void SoundRecording::finish(const std::string& logFile) {
    // Logging stops before the log is written, so sounds_ no longer grows while csv() reads it.
    pa::setSoundObserver({});
    auto output = pa::takeOutput();
    if (!output || !output->finish()) {
        throw HostError(audioFile_, 0, "cannot write the sound mixdown (--audio)");
    }
    writeFileAtomically(logFile, csv(sounds_));
}

std::string SoundRecording::csv(const std::vector<LoggedSound>& sounds) {
    std::string out = "time,module,resource,action,volume\n";
    char time[32];
    for (const LoggedSound& s : sounds) {
        // Time to a tenth of a millisecond, e.g. 1.23456 s prints as 1.2346; the module name goes
        // through csvField.
        std::snprintf(time, sizeof time, "%.4f", s.time);
        out += std::string(time) + "," + csvField(s.module) + "," + std::to_string(s.resource) +
               "," + s.action + "," + std::to_string(s.volume) + "\n";
    }
    return out;
}

}  // namespace simhost
