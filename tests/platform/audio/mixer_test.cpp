// The mixer measured through its WAV mixdown: frequency, level, stopping,
// looping, and several devices in one output.
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/outputs.h"
#include "platform/audio/sound_device.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave_audio.h"

namespace pa = platform::audio;
using test_support::MonoSound;

namespace {

// The mixdown's sample rate; the buffers below use 8000 or 16000 Hz.
constexpr uint32_t kRate = 16000;
const int kWindowTag = 0;
// The address of kWindowTag serves as the opaque window handle given to setCooperativeLevel.
const void* const kWindow = &kWindowTag;

class MixerTest : public ::testing::Test {
  protected:
    // Each fixture test mixes into a fresh WAV file, and TearDown clears the output so the next
    // test starts with none.
    void SetUp() override { pa::setOutput(pa::makeWavFileOutput(path_, kRate)); }
    void TearDown() override { pa::setOutput(nullptr); }

    std::unique_ptr<pa::Device> device() {
        std::unique_ptr<pa::Device> d;
        EXPECT_EQ(pa::createDevice(&d), pa::kOk);
        EXPECT_EQ(d->setCooperativeLevel(kWindow, pa::kCooperationPriority), pa::kOk);
        return d;
    }

    // A static buffer holding the data, volume control on.
    static std::unique_ptr<pa::Buffer> buffer(pa::Device& d, const pa::WaveFormat& f,
                                              const std::vector<uint8_t>& data, int tag = 0) {
        // Volume control on, the size of the data, and the tag the sound log reports, such as 4097
        // in the log test.
        pa::BufferDescription desc{pa::kControlVolume, static_cast<uint32_t>(data.size()), &f, tag};
        std::unique_ptr<pa::Buffer> b;
        EXPECT_EQ(d.createBuffer(desc, &b), pa::kOk);
        uint8_t* p = nullptr;
        uint32_t n = 0;
        // Locks the whole buffer, checks it spans all the data, then copies and unlocks before any
        // play.
        EXPECT_EQ(b->lock(&p, &n), pa::kOk);
        EXPECT_EQ(n, data.size());
        std::copy(data.begin(), data.end(), p);
        b->unlock();
        return b;
    }

    MonoSound finish() {
        // Takes the output out of the mixer so finish can write the file; a failed read gives an
        // empty sound.
        auto out = pa::takeOutput();
        EXPECT_TRUE(out->finish());
        auto sound = test_support::readMonoWav(path_);
        EXPECT_TRUE(sound.has_value());
        return sound.value_or(MonoSound{});
    }

    static bool playing(const pa::Buffer& b) {
        uint32_t status = 0;
        b.getStatus(&status);
        return status & pa::kStatusPlaying;
    }

    test_support::TempDir dir_{"mixer"};
    std::string path_ = dir_.file("mix.wav");
};

// Mono PCM with only the rate and size set. 8-bit at 8000 Hz gives 1-byte blocks and 8000 bytes
// per second; 16-bit at 16000 Hz gives 2-byte blocks and 32000.
pa::WaveFormat format(uint32_t rate, uint16_t bits) {
    pa::WaveFormat f;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = bits / 8;
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

TEST_F(MixerTest, LoopingToneKeepsItsFrequencyAndLevelPastItsEnd) {
    auto d = device();
    auto tone = buffer(*d, format(8000, 8), test_support::sine8(573, 8000, 8000));
    ASSERT_EQ(tone->setVolume(-2100), pa::kOk);
    ASSERT_EQ(tone->play(0, pa::kPlayLooping), pa::kOk);
    pa::advanceTo(3.0);
    EXPECT_TRUE(playing(*tone));
    const MonoSound mix = finish();
    ASSERT_EQ(mix.rate, kRate);
    // 3 s at 16000 Hz makes 48000 samples.
    ASSERT_EQ(mix.samples.size(), 3 * kRate);
    // The second and third seconds come from looping the one-second buffer.
    for (double from : {0.2, 1.5, 2.2}) {
        const auto w = mix.window(from, from + 0.5);
        EXPECT_NEAR(test_support::zeroCrossingHz(w, kRate), 573.0, 1.0) << from;
        // A full-scale sine at -21 dB.
        EXPECT_NEAR(test_support::rmsLevel(w), std::pow(10.0, -21.0 / 20) / std::sqrt(2.0), 0.002)
            << from;
    }
}

TEST_F(MixerTest, StopEndsTheSoundWithoutRewinding) {
    auto d = device();
    auto tone = buffer(*d, format(8000, 8), test_support::sine8(440, 8000, 8000));
    tone->play(0, pa::kPlayLooping);
    pa::advanceTo(0.25);
    tone->stop();
    EXPECT_FALSE(playing(*tone));
    uint32_t position = 0;
    tone->getPlayPosition(&position);
    // 0.25 s at 8000 bytes per second makes 2000: stopping leaves the position where it was.
    EXPECT_EQ(position, 2000u);  // a quarter of the 8000 bytes
    pa::advanceTo(1.0);
    const MonoSound mix = finish();
    EXPECT_GT(test_support::rmsLevel(mix.window(0.0, 0.25)), 0.5);
    EXPECT_EQ(test_support::rmsLevel(mix.window(0.25, 1.0)), 0.0);
}

TEST_F(MixerTest, OneShotEndsByItselfAndRewinds) {
    auto d = device();
    // 4000 16-bit samples at 16000 Hz, a clip that ends at 0.25 s.
    auto clip = buffer(*d, format(16000, 16), test_support::sine16(1000, 16000, 4000));
    clip->play(0, 0);
    pa::advanceTo(0.2);
    EXPECT_TRUE(playing(*clip));
    pa::advanceTo(0.5);
    EXPECT_FALSE(playing(*clip));
    // Starts at 1 so the check shows getPlayPosition wrote 0.
    uint32_t position = 1;
    clip->getPlayPosition(&position);
    EXPECT_EQ(position, 0u);
    const MonoSound mix = finish();
    EXPECT_NEAR(test_support::zeroCrossingHz(mix.window(0.0, 0.25), kRate), 1000.0, 1.0);
    // From just past 0.25 s, where the clip ends, the mix is silent.
    EXPECT_EQ(test_support::rmsLevel(mix.window(0.2501, 0.5)), 0.0);
}

TEST_F(MixerTest, TwoDevicesMixIntoTheOneOutput) {
    auto a = device();
    auto b = device();
    auto low = buffer(*a, format(8000, 8), test_support::sine8(271, 8000, 8000, 0.5));
    auto high = buffer(*b, format(16000, 16), test_support::sine16(1200, 16000, 16000, 0.25));
    low->play(0, pa::kPlayLooping);
    high->play(0, pa::kPlayLooping);
    pa::advanceTo(1.0);
    // Releasing one device stops its buffers only.
    a.reset();
    EXPECT_FALSE(playing(*low));
    EXPECT_TRUE(playing(*high));
    pa::advanceTo(2.0);
    const MonoSound mix = finish();
    const auto both = mix.window(0.0, 1.0);
    // Both tones at their own amplitudes in the first second show the devices add into the output
    // rather than replace each other.
    EXPECT_NEAR(test_support::toneAmplitude(both, kRate, 271), 0.5, 0.01);
    EXPECT_NEAR(test_support::toneAmplitude(both, kRate, 1200), 0.25, 0.01);
    const auto one = mix.window(1.0, 2.0);
    EXPECT_LT(test_support::toneAmplitude(one, kRate, 271), 0.01);
    EXPECT_NEAR(test_support::toneAmplitude(one, kRate, 1200), 0.25, 0.01);
}

TEST_F(MixerTest, SilentVolumeAndTheLogOfStartsAndStops) {
    std::vector<pa::SoundEvent> log;
    pa::setSoundObserver([&](const pa::SoundEvent& e) { log.push_back(e); });
    auto d = device();
    auto clip = buffer(*d, format(8000, 8), test_support::sine8(500, 8000, 8000), 4097);
    // At the lowest volume the mixdown stays silent, yet the log still records the starts and
    // stops.
    clip->setVolume(pa::kVolumeMin);
    clip->stop();  // not playing: nothing to log
    clip->play(0, pa::kPlayLooping);
    clip->play(0, pa::kPlayLooping);  // already looping: no new start
    pa::advanceTo(0.5);
    clip->stop();
    // Logged as Play at 0.5 s; the output is finished before any more is mixed.
    clip->play(0, 0);
    pa::setSoundObserver({});
    const MonoSound mix = finish();
    EXPECT_EQ(test_support::rmsLevel(mix.samples), 0.0);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].action, pa::SoundAction::Loop);
    EXPECT_EQ(log[0].tag, 4097);
    EXPECT_EQ(log[0].volume, pa::kVolumeMin);
    EXPECT_EQ(log[0].time, 0.0);
    EXPECT_EQ(log[1].action, pa::SoundAction::Stop);
    EXPECT_EQ(log[1].time, 0.5);
    EXPECT_EQ(log[2].action, pa::SoundAction::Play);
}

TEST(MixerOutput, NoOutputMeansNoDevice) {
    pa::setOutput(nullptr);
    std::unique_ptr<pa::Device> d;
    // With no output, createDevice fails with kNoDriver and leaves the pointer null, and advancing
    // mixes nothing.
    EXPECT_EQ(pa::createDevice(&d), pa::kNoDriver);
    EXPECT_EQ(d, nullptr);
    pa::advanceTo(1.0);  // nothing to mix into
    EXPECT_EQ(pa::mixedSeconds(), 0.0);
}

TEST(MixerOutput, WavFileAppearsOnlyWhenFinished) {
    test_support::TempDir dir("mixer");
    const std::string path = dir.file("mix.wav");
    {
        // Dropped without finish, this output must leave neither the file nor its .part file
        // behind.
        auto dropped = pa::makeWavFileOutput(path, 8000);
        ASSERT_NE(dropped, nullptr);
        const int16_t s[3] = {1, -2, 3};
        dropped->write(s, 3);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    // A path into a folder that does not exist gives no output at all.
    EXPECT_EQ(pa::makeWavFileOutput(dir.file("no/such/folder.wav"), 8000), nullptr);

    auto out = pa::makeWavFileOutput(path, 8000);
    const int16_t s[3] = {1, -2, 32767};
    out->write(s, 3);
    // Only finish makes the file, and the samples come back exactly, 32767 included.
    ASSERT_TRUE(out->finish());
    const auto sound = test_support::readMonoWav(path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 8000u);
    EXPECT_EQ(sound->samples, (std::vector<int16_t>{1, -2, 32767}));
}

}  // namespace
