#pragma once
// The wave format record of a sound buffer, and reading its samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

inline constexpr uint16_t kFormatPcm = 1;
inline constexpr uint16_t kFormatExtensible = 0xFFFE;

struct WaveFormat {
    uint16_t formatTag = kFormatPcm;
    uint16_t channels = 1;
    uint32_t samplesPerSec = 8000;
    uint32_t avgBytesPerSec = 8000;
    uint16_t blockAlign = 1;
    uint16_t bitsPerSample = 8;
    // The bytes after the 2-byte extra size of a non-PCM record.
    std::vector<uint8_t> extra;
};

// True for what the mixer plays: integer PCM (plain, or extensible with the
// PCM sub-format), 8-bit unsigned or 16-bit signed, 1 or 2 channels, a rate
// of 1000 to 192000 per second, and a block alignment that matches.
bool isPlayableFormat(const WaveFormat& format);

// The silence byte of a format: 0x80 for 8-bit, else 0.
uint8_t silenceByte(const WaveFormat& format);

// Frame `index` of playable data, channels averaged, scaled to -1..1.
// Inline: the mixer calls it for every sample.
inline float frameSample(const WaveFormat& f, const uint8_t* data, size_t index) {
    const uint8_t* p = data + index * f.blockAlign;
    float sum = 0.0f;
    for (int c = 0; c < f.channels; ++c) {
        if (f.bitsPerSample == 8) {
            sum += (static_cast<int>(p[c]) - 128) / 128.0f;
        } else {
            const auto s = static_cast<int16_t>(p[2 * c] | (p[2 * c + 1] << 8));
            sum += s / 32768.0f;
        }
    }
    return sum / static_cast<float>(f.channels);
}

}  // namespace platform::audio
