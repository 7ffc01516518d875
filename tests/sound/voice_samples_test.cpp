// The committed voice samples read as the sound layer reads them: 16 kHz
// mono 16-bit PCM of their lengths, and not silent.
#include <gtest/gtest.h>

#include <string>

#include "sound/wave_source.h"
#include "tests/support/file_bytes.h"
#include "tests/support/wave_audio.h"

namespace {

TEST(VoiceSamples, FormatLengthAndSound) {
    const struct {
        int id;
        double seconds;
    } samples[] = {{4096, 1.070}, {4097, 0.880}, {4098, 1.000}, {4099, 0.945},
                   {4100, 1.555}, {4101, 1.012}, {4102, 0.471}};
    // Each id names one committed file, voice_<id>.wav, under the source folder.
    for (const auto& s : samples) {
        const std::string path = std::string(TEST_SOURCE_DIR) + "/assets/orvane/voice/voice_" +
                                 std::to_string(s.id) + ".wav";
        const std::string bytes = test_support::readFile(path);
        sound::WaveSource source;
        ASSERT_EQ(source.openBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                  sound::kOk)
            << path;
        EXPECT_EQ(source.format().formatTag, 1) << s.id;
        EXPECT_EQ(source.format().channels, 1) << s.id;
        EXPECT_EQ(source.format().samplesPerSec, 16000u) << s.id;
        EXPECT_EQ(source.format().bitsPerSample, 16) << s.id;
        // Mono 16-bit at 16 kHz is 32000 bytes per second, so 1.070 s is 34240 bytes and the
        // tolerance of 0.001 s is 32 bytes.
        EXPECT_NEAR(source.dataSize() / 32000.0, s.seconds, 0.001) << s.id;
        // Reads the same file a second time, as samples, to measure its level.
        const auto sound = test_support::readMonoWav(path);
        ASSERT_TRUE(sound) << path;
        EXPECT_GT(test_support::rmsLevel(sound->samples), 0.05) << s.id;
    }
}

}  // namespace
