// The software mixer: one simulated second with ten looping clips playing
// (the altimeter's tone shape, 8 kHz 8-bit, and 16 kHz 16-bit voices), into
// the null output at the mixdown's 16 kHz. The counter "x_real_time" is
// simulated seconds mixed per second of wall time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/audio/sound_device.h"
#include "tests/support/wave_audio.h"

namespace {

namespace pa = platform::audio;

const int kWindowTag = 0;

void BM_MixOneSecondTenLoopingClips(benchmark::State& state) {
    pa::setOutput(pa::makeNullOutput(16000));
    std::unique_ptr<pa::Device> device;
    pa::createDevice(&device);
    device->setCooperativeLevel(&kWindowTag, pa::kCooperationPriority);
    std::vector<std::unique_ptr<pa::Buffer>> buffers;
    for (int i = 0; i < 10; ++i) {
        const bool voice = i % 2;
        pa::WaveFormat f;
        f.samplesPerSec = voice ? 16000 : 8000;
        f.bitsPerSample = voice ? 16 : 8;
        f.blockAlign = f.bitsPerSample / 8;
        f.avgBytesPerSec = f.samplesPerSec * f.blockAlign;
        const auto data = voice ? test_support::sine16(300 + 30 * i, 16000, 16000, 0.1)
                                : test_support::sine8(300 + 30 * i, 8000, 8000, 0.1);
        std::unique_ptr<pa::Buffer> b;
        device->createBuffer({pa::kControlVolume, static_cast<uint32_t>(data.size()), &f, i}, &b);
        uint8_t* p = nullptr;
        uint32_t n = 0;
        b->lock(&p, &n);
        std::copy(data.begin(), data.end(), p);
        b->setVolume(-600);
        b->play(0, pa::kPlayLooping);
        buffers.push_back(std::move(b));
    }
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0;
        pa::advanceTo(t);
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    buffers.clear();
    device.reset();
    pa::setOutput(nullptr);
}
BENCHMARK(BM_MixOneSecondTenLoopingClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
