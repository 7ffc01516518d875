/*
 * Keeps one process-wide mixer. setOutput and takeOutput swap its output and restart the sample
 * count. advanceTo mixes every playing buffer in chunks up to a given time and writes the result.
 * The remaining calls report time, name actions or install an observer, each under the mutex.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/detail/mixer_state.h"
#include "platform/audio/sound_device.h"

namespace platform::audio {

namespace detail {

Mixer& mixer() {
    static Mixer m;
    return m;
}

float volumeGain(int32_t hundredthsDb) {
    if (hundredthsDb <= kVolumeMin) return 0.0f;
    // The gain is 10^(dB/20) in hundredths: -600 gives 10^-0.3, about 0.5; values above 0 clamp to
    // a gain of 1.
    return static_cast<float>(std::pow(10.0, std::min(hundredthsDb, 0) / 2000.0));
}

}  // namespace detail

namespace {

// 1.0 in 32.32 fixed point; kOne - 1 masks the fraction.
constexpr uint64_t kOne = uint64_t{1} << 32;

// Adds one buffer's next `count` output samples into `mix`, linearly
// interpolated from its own rate; a one-shot that ends stops and rewinds.
void mixBuffer(detail::BufferState& b, uint32_t outRate, float* mix, size_t count) {
    const uint32_t rate = b.frequency ? b.frequency : b.format.samplesPerSec;
    // 11025 Hz into 22050 Hz gives a step of half a frame, so each frame spans two output samples.
    const uint64_t step = (static_cast<uint64_t>(rate) << 32) / outRate;
    const uint64_t end = static_cast<uint64_t>(b.frames) << 32;
    const float gain = detail::volumeGain(b.volume);
    const uint8_t* data = b.data->data();
    for (size_t n = 0; n < count; ++n) {
        const size_t i = static_cast<size_t>(b.position >> 32);
        const float frac = static_cast<float>(b.position & (kOne - 1)) / static_cast<float>(kOne);
        const float s0 = frameSample(b.format, data, i);
        float s1 = 0.0f;
        // Past the last frame a loop blends toward frame 0 and a one-shot toward silence.
        if (i + 1 < b.frames)
            s1 = frameSample(b.format, data, i + 1);
        else if (b.looping)
            s1 = frameSample(b.format, data, 0);
        mix[n] += gain * (s0 + (s1 - s0) * frac);
        b.position += step;
        if (b.position >= end) {
            if (!b.looping) {
                b.playing = false;
                b.position = 0;
                // The rest of this chunk stays unmixed for this buffer.
                return;
            }
            // Wraps instead of resetting, so the fraction carried past the end is kept.
            b.position %= end;
        }
    }
}

}  // namespace

void setOutput(std::unique_ptr<Output> output) {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    m.output = std::move(output);
    m.mixedSamples = 0;
}

std::unique_ptr<Output> takeOutput() {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    m.mixedSamples = 0;
    return std::move(m.output);
}

void advanceTo(double seconds) {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    if (!m.output || !(seconds > 0.0)) return;
    const uint32_t rate = m.output->rate();
    const auto target = static_cast<int64_t>(std::llround(seconds * rate));
    constexpr size_t kChunk = 4096;
    std::vector<float> mix(kChunk);
    std::vector<int16_t> samples(kChunk);
    // Mixing continues from the samples already mixed, so a time not past them, whether repeated
    // or set back, mixes nothing.
    while (m.mixedSamples < target) {
        const size_t count =
            static_cast<size_t>(std::min<int64_t>(kChunk, target - m.mixedSamples));
        std::fill(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
        for (const auto& b : m.buffers) {
            if (b->playing && b->frames > 0) mixBuffer(*b, rate, mix.data(), count);
        }
        for (size_t n = 0; n < count; ++n) {
            // Clamping before scaling keeps loud sums inside int16's range.
            const float v = std::clamp(mix[n], -1.0f, 1.0f) * 32767.0f;
            samples[n] = static_cast<int16_t>(std::lrint(v));
        }
        m.output->write(samples.data(), count);
        // Counted as mixed even when the output drops them, so the count keeps following the
        // requested seconds.
        m.mixedSamples += static_cast<int64_t>(count);
    }
}

double mixedSeconds() {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    return detail::mixTime(m);
}

void setSoundObserver(std::function<void(const SoundEvent&)> observer) {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    m.observer = std::move(observer);
}

const char* actionName(SoundAction action) {
    switch (action) {
        case SoundAction::Play:
            return "play";
        case SoundAction::Loop:
            return "loop";
        case SoundAction::Stop:
            return "stop";
    }
    // Reached only for a value outside the listed actions.
    return "?";
}

}  // namespace platform::audio
