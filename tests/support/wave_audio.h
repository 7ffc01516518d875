#pragma once
// Wave data for sound tests: RIFF bytes made from parts, sine samples, the
// mixdown read back, and measurements of a tone in it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct WaveSpec {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 8;
    std::vector<uint8_t> extra;  // after the 2-byte extra size; non-PCM only
};

// A RIFF WAVE file: "fmt " (16 bytes for PCM, else 18 + extra) and "data".
std::vector<uint8_t> makeWave(const WaveSpec& format, const std::vector<uint8_t>& data);

// `frames` samples of a sine at `hz`, amplitude `level` of full scale.
std::vector<uint8_t> sine8(double hz, uint32_t rate, size_t frames, double level = 1.0);
std::vector<uint8_t> sine16(double hz, uint32_t rate, size_t frames, double level = 1.0);

struct MonoSound {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
    // Samples of [from, to) seconds, clamped to what there is.
    std::vector<int16_t> window(double from, double to) const;
};
// A mono 16-bit PCM WAV file as the mixer writes it; empty when not one.
std::optional<MonoSound> readMonoWav(const std::string& path);

// Tone frequency from the rising zero crossings of the samples.
double zeroCrossingHz(const std::vector<int16_t>& samples, uint32_t rate);
// Root mean square as a fraction of full scale.
double rmsLevel(const std::vector<int16_t>& samples);
// Amplitude (fraction of full scale) of the component at `hz` (Goertzel).
double toneAmplitude(const std::vector<int16_t>& samples, uint32_t rate, double hz);

}  // namespace test_support
