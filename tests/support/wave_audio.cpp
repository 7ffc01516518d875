/*
 * Builds RIFF WAVE bytes and sine data for input files and parses the 16-bit mono PCM file written
 * back into a MonoSound. It then measures a tone in it by rising zero crossings, by RMS or by a
 * single-frequency correlation. Every multi-byte field goes through put and get, least significant
 * byte first.
 */
#include "tests/support/wave_audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/file_bytes.h"

namespace test_support {

namespace {

// Appends the low `bytes` bytes of v, least significant first; v = 0x1234 with bytes 2 gives 0x34,
// 0x12.
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The caller must keep at + bytes within s.
uint32_t get(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::vector<uint8_t> makeWave(const WaveSpec& format, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> fmt;
    // The block align is the number of bytes per frame; 2 channels of 16 bits give 4, and the byte
    // rate is the sample rate times this.
    const uint16_t align = static_cast<uint16_t>(format.channels * format.bits / 8);
    put(fmt, format.formatTag, 2);
    put(fmt, format.channels, 2);
    put(fmt, format.rate, 4);
    put(fmt, format.rate * align, 4);
    put(fmt, align, 2);
    put(fmt, format.bits, 2);
    if (format.formatTag != 1) {
        put(fmt, static_cast<uint32_t>(format.extra.size()), 2);
        fmt.insert(fmt.end(), format.extra.begin(), format.extra.end());
    }
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // RIFF chunks are word aligned, so an odd-sized chunk gets one pad byte. The RIFF size counts
    // the pad byte but the chunk's own size does not. For PCM with 5 data bytes the RIFF size is
    // 4+8+16+8+5+1 = 42.
    const size_t pad = (fmt.size() & 1) + (data.size() & 1);
    put(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size() + pad), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, static_cast<uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    if (fmt.size() & 1) out.push_back(0);
    putTag(out, "data");
    put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
    return out;
}

std::vector<uint8_t> sine8(double hz, uint32_t rate, size_t frames, double level) {
    std::vector<uint8_t> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double s =
            level * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        // Unsigned 8-bit samples centre on 128, so s = 1 gives 255 and s = -1 gives 1.
        out[i] = static_cast<uint8_t>(std::clamp(std::lround(128 + 127 * s), 0L, 255L));
    }
    return out;
}

std::vector<uint8_t> sine16(double hz, uint32_t rate, size_t frames, double level) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < frames; ++i) {
        const double s =
            level * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        // The int16-to-uint16 cast keeps the two's-complement bits, so s = -1 is written as
        // 0x8001.
        put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * s))), 2);
    }
    return out;
}

std::vector<int16_t> MonoSound::window(double from, double to) const {
    // Seconds become indices by truncation, clamped to 0..size; at rate 8000, a time of 0.5 gives
    // index 4000.
    const auto clampIndex = [&](double t) {
        return std::clamp<size_t>(static_cast<size_t>(std::max(0.0, t) * rate), 0, samples.size());
    };
    return {samples.begin() + static_cast<std::ptrdiff_t>(clampIndex(from)),
            samples.begin() + static_cast<std::ptrdiff_t>(clampIndex(to))};
}

std::optional<MonoSound> readMonoWav(const std::string& path) {
    const std::string s = readFile(path);
    // Only the 44-byte layout is accepted: fixed-offset tags, format tag 1, one channel, 16 bits,
    // and data right after a 16-byte fmt chunk.
    if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 8, "WAVEfmt ") != 0 ||
        get(s, 20, 2) != 1 || get(s, 22, 2) != 1 || get(s, 34, 2) != 16 ||
        s.compare(36, 4, "data") != 0) {
        return std::nullopt;
    }
    const uint32_t bytes = get(s, 40, 4);
    // The RIFF size must be exactly 36 plus the data size, so any pad byte or extra chunk counted
    // in it leads to rejection.
    if (bytes > s.size() - 44 || get(s, 4, 4) != 36 + bytes) return std::nullopt;
    MonoSound m;
    m.rate = get(s, 24, 4);
    // An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes; i += 2)
        m.samples.push_back(static_cast<int16_t>(get(s, 44 + i, 2)));
    return m;
}

double zeroCrossingHz(const std::vector<int16_t>& samples, uint32_t rate) {
    // Interpolated crossing instants: the first and last bound whole periods.
    double first = -1, last = -1;
    // This starts at -1 because n crossings bound n - 1 whole periods. With five crossings from
    // 10.0 to 110.0 at rate 8000, the result is 4 × 8000 / 100 = 320 Hz.
    int periods = -1;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            // Linear interpolation of where the segment crosses zero; -100 followed by 300 gives i
            // - 1 + 0.25.
            const double t = static_cast<double>(i - 1) +
                             -samples[i - 1] / static_cast<double>(samples[i] - samples[i - 1]);
            if (first < 0) first = t;
            last = t;
            ++periods;
        }
    }
    // Fewer than two crossings give 0.
    return periods > 0 ? periods * rate / (last - first) : 0.0;
}

double rmsLevel(const std::vector<int16_t>& samples) {
    if (samples.empty()) return 0.0;
    double sum = 0;
    for (int16_t s : samples) sum += (s / 32768.0) * (s / 32768.0);
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double toneAmplitude(const std::vector<int16_t>& samples, uint32_t rate, double hz) {
    // This is a single DFT term at hz. Scaled by 2/N, its magnitude approaches the sine's fraction
    // of full scale when the samples span whole cycles.
    const double w = 2 * std::numbers::pi * hz / rate;
    double re = 0, im = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double s = samples[i] / 32768.0;
        re += s * std::cos(w * static_cast<double>(i));
        im -= s * std::sin(w * static_cast<double>(i));
    }
    return samples.empty() ? 0.0 : 2 * std::hypot(re, im) / static_cast<double>(samples.size());
}

}  // namespace test_support
