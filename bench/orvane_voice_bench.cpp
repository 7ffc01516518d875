// The voice warnings' per-frame cost with sound: one run of the warnings and
// mixing one frame (1/18 s), with nothing to say, or with a warning sounding
// (gear up low and sinking: two voices asked for each frame, replayed as
// each ends). The voice set is made before the timing starts.
#include <benchmark/benchmark.h>

#include <memory>

#include "orvane/voice/voice_warnings.h"
#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/window_lookup.h"
#include "tests/support/voice_module.h"

namespace {

namespace pa = platform::audio;

void voiceFrames(benchmark::State& state, bool warning) {
    platform::win32::registerWindowClass("FS98MAIN");
    pa::setOutput(pa::makeNullOutput(16000));
    test_support::VoiceModule module(TEST_SOURCE_DIR);
    auto voices = std::make_unique<orvane::VoiceWarnings>(module.install());
    orvane::VoiceInputs in;
    in.heightFeet = warning ? 40 : 3000;
    in.verticalSpeedFps = warning ? -10 : 0;
    in.gearAllUp = warning;
    in.gearAllDown = !warning;
    in.lowValue = 5000;
    voices->run(in);
    int frame = 0;
    for (auto _ : state) {
        in.simTime = ++frame / 18.0;
        pa::advanceTo(in.simTime);
        voices->run(in);
    }
    voices.reset();  // its device goes before the output
    pa::setOutput(nullptr);
    platform::win32::unregisterWindowClass("FS98MAIN");
}

void BM_VoiceFrameQuiet(benchmark::State& state) { voiceFrames(state, false); }
void BM_VoiceFrameWarning(benchmark::State& state) { voiceFrames(state, true); }
BENCHMARK(BM_VoiceFrameQuiet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoiceFrameWarning)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
