// The sound layer over the mixer: devices, clips from a module's wave
// resources, filling, playing and stopping.
#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "platform/win32/resources.h"
#include "sound/sound_device.h"
#include "tests/support/wave_audio.h"

namespace {

namespace pa = platform::audio;
using test_support::makeWave;

// Only the addresses of the tags matter: they give two distinct, non-null handles.
const int kModuleTag = 0;
const void* const kModule = &kModuleTag;  // stands for a module's load base
const int kWindowTag = 0;
const void* const kWindow = &kWindowTag;

// Wave resources of the stand-in module, kept alive for the test.
class SoundLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pa::setOutput(pa::makeNullOutput(16000));
        // The clip test expects 8000 bytes from this resource.
        add(4096, "WAVE", makeWave({1, 1, 8000, 8, {}}, test_support::sine8(573, 8000, 8000)));
        // Same data under the type name WAV; the clip test expects 1600 bytes.
        add(4097, "WAV", makeWave({1, 1, 16000, 16, {}}, test_support::sine16(500, 16000, 800)));
        // Format tag 3 at 32 bits reads as a wave, but the mixer refuses it with kBadFormat.
        add(4098, "WAVE", makeWave({3, 1, 8000, 32, {}}, std::vector<uint8_t>(64, 0)));
        // A valid header with an empty data chunk, which the clip layer turns into kFail.
        add(4099, "WAVE", makeWave({1, 1, 8000, 8, {}}, {}));
        // Only eight bytes, whose RIFF size claims far more than is there.
        add(4100, "WAVE", {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0, 0});
        // Registered after the last add, because entries_ may reallocate while it grows and the
        // registration is given its data pointer.
        platform::win32::registerResources(kModule, entries_.data(), entries_.size());
    }
    void TearDown() override {
        // Undoes SetUp in reverse order.
        platform::win32::unregisterResources(kModule);
        pa::setOutput(nullptr);
    }
    void add(int id, const char* type, std::vector<uint8_t> bytes) {
        bytes_.push_back(std::move(bytes));
        // The entry points at the stored copy, never at the argument, so the bytes live as long as
        // the fixture.
        entries_.push_back({id, type, bytes_.back().data(), bytes_.back().size()});
    }

    // Uses EXPECT rather than ASSERT, so a failing step is reported and a device is still
    // returned.
    sound::SoundDevice device() {
        sound::SoundDevice d;
        EXPECT_EQ(d.create(kWindow, sound::kCooperationPriority), sound::kOk);
        EXPECT_EQ(d.setPrimaryFormat(1, 8000, 8), sound::kOk);
        return d;
    }

    // Moving a vector keeps its bytes where they are.
    std::vector<std::vector<uint8_t>> bytes_;
    std::vector<platform::win32::ResourceEntry> entries_;
};

TEST_F(SoundLayerTest, ClipsLoadFromWaveAndWavResources) {
    sound::SoundDevice d = device();
    struct Case {
        int id;
        sound::Result want;
        uint32_t bytes;
    } cases[] = {
        {4096, sound::kOk, 8000},    // type WAVE
        {4097, sound::kOk, 1600},    // type WAV
        {4098, pa::kBadFormat, 0},   // read, but the mixer cannot play it
        {4099, sound::kFail, 0},     // no data
        {4100, sound::kFail, 0},     // not a wave
        {4200, sound::kFail, 0},     // no such resource
        {0, sound::kInvalidArg, 0},  // no name
    };
    for (const Case& c : cases) {
        std::unique_ptr<sound::SoundClip> clip;
        // Volume control flag and one buffer; only the id changes from case to case.
        EXPECT_EQ(d.createClip(&clip, c.id, kModule, sound::kClipVolumeControl, 1), c.want) << c.id;
        // A clip is handed out exactly when the call returns kOk.
        ASSERT_EQ(clip != nullptr, c.want == sound::kOk) << c.id;
        if (clip) {
            EXPECT_EQ(clip->bufferBytes(), c.bytes);
        }
    }
    std::unique_ptr<sound::SoundClip> clip;
    // A buffer count of zero is refused.
    EXPECT_EQ(d.createClip(&clip, 4096, kModule, 0, 0), sound::kInvalidArg);
    // A null output pointer is refused.
    EXPECT_EQ(d.createClip(nullptr, 4096, kModule, 0, 1), sound::kInvalidArg);
}

TEST_F(SoundLayerTest, NoOutputMeansNoDeviceAndNoClips) {
    // Drops the output SetUp installed, so the mixer has no driver.
    pa::setOutput(nullptr);
    sound::SoundDevice d;
    // The mixer's kNoDriver is passed through instead of a sound-layer code.
    EXPECT_EQ(d.create(kWindow, sound::kCooperationPriority), pa::kNoDriver);
    EXPECT_FALSE(d.exists());
    // After a failed create, every later call reports kNotInitialized.
    EXPECT_EQ(d.setPrimaryFormat(1, 8000, 8), sound::kNotInitialized);
    std::unique_ptr<sound::SoundClip> clip;
    EXPECT_EQ(d.createClip(&clip, 4096, kModule, sound::kClipVolumeControl, 1),
              sound::kNotInitialized);
    EXPECT_EQ(clip, nullptr);
}

// A clip over a buffer larger than its data shows how a fill ends.
TEST_F(SoundLayerTest, FillEndsWithSilenceOrRepetition) {
    sound::SoundDevice d = device();
    struct Case {
        uint16_t bits;
        uint8_t silence;
    } formats[] = {{8, 0x80}, {16, 0x00}};
    for (const Case& f : formats) {
        const std::vector<uint8_t> data = {0x11, 0x22, 0x33, 0x44};
        for (bool repeat : {false, true}) {
            auto source = std::make_unique<sound::WaveSource>();
            const auto wave = makeWave({1, 1, 8000, f.bits, {}}, data);
            ASSERT_EQ(source->openBytes(wave.data(), wave.size()), sound::kOk);
            pa::WaveFormat format = source->format();
            std::unique_ptr<pa::Device> raw;
            ASSERT_EQ(pa::createDevice(&raw), pa::kOk);
            raw->setCooperativeLevel(kWindow, pa::kCooperationPriority);
            std::vector<std::unique_ptr<pa::Buffer>> buffers(1);
            // A 10-byte buffer for 4 bytes of data, so the fill has to supply 6 more bytes.
            ASSERT_EQ(raw->createBuffer({0, 10, &format, 0}, &buffers[0]), pa::kOk);
            sound::SoundClip clip(std::move(buffers), 10, 0, std::move(source));
            ASSERT_EQ(clip.fillBuffer(0, repeat), sound::kOk);
            uint8_t* p = nullptr;
            uint32_t n = 0;
            std::vector<uint8_t> want = data;
            // For 8 bits without repeat this gives 11 22 33 44 80 80 80 80 80 80; with repeat it
            // gives 11 22 33 44 11 22 33 44 11 22; 16-bit silence is zero.
            for (size_t i = 4; i < 10; ++i) want.push_back(repeat ? data[i % 4] : f.silence);
            // lock yields the whole buffer, all 10 bytes of it.
            ASSERT_EQ(clip.buffer(0)->lock(&p, &n), pa::kOk);
            EXPECT_EQ(std::vector<uint8_t>(p, p + n), want) << f.bits << " repeat " << repeat;
        }
    }
}

TEST_F(SoundLayerTest, PlayingClipIsNotRestarted) {
    std::vector<pa::SoundEvent> log;
    pa::setSoundObserver([&](const pa::SoundEvent& e) { log.push_back(e); });
    sound::SoundDevice d = device();
    std::unique_ptr<sound::SoundClip> clip;
    ASSERT_EQ(d.createClip(&clip, 4096, kModule, sound::kClipVolumeControl, 1), sound::kOk);
    EXPECT_FALSE(clip->isPlaying());
    // The volume -2100 is checked in the logged event further down.
    ASSERT_EQ(clip->play(0, 0, -2100, sound::kKeepFrequency, 0), sound::kOk);
    // Moves the mixer clock to 0.25 s, while the clip is still playing.
    pa::advanceTo(0.25);
    // All buffers busy: the one buffer goes on from where it is.
    ASSERT_EQ(clip->play(0, 0, -2100, sound::kKeepFrequency, 0), sound::kOk);
    EXPECT_TRUE(clip->isPlaying());
    pa::advanceTo(0.9);
    EXPECT_TRUE(clip->isPlaying());
    pa::advanceTo(1.01);
    EXPECT_FALSE(clip->isPlaying());  // ended one second after the first start
    pa::setSoundObserver({});
    // The second play adds no event, so there is exactly one.
    ASSERT_EQ(log.size(), 1u);
    // The event tag is the resource id of the clip.
    EXPECT_EQ(log[0].tag, 4096);
    EXPECT_EQ(log[0].volume, -2100);
}

TEST_F(SoundLayerTest, SeveralBuffersPlayTogetherAndStopTogether) {
    for (uint32_t flags :
         {sound::kClipVolumeControl, sound::kClipVolumeControl | sound::kClipSeparateBuffers}) {
        std::vector<pa::SoundEvent> log;
        pa::setSoundObserver([&](const pa::SoundEvent& e) { log.push_back(e); });
        sound::SoundDevice d = device();
        std::unique_ptr<sound::SoundClip> clip;
        ASSERT_EQ(d.createClip(&clip, 4097, kModule, flags, 2), sound::kOk);
        ASSERT_EQ(clip->bufferCount(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            uint8_t* p = nullptr;
            uint32_t n = 0;
            ASSERT_EQ(clip->buffer(i)->lock(&p, &n), pa::kOk);
            // Each buffer holds the whole data chunk, with or without separate buffers.
            EXPECT_EQ(std::vector<uint8_t>(p, p + n), test_support::sine16(500, 16000, 800))
                << flags << " buffer " << i;
        }
        clip->play(0, sound::kPlayLooping, 0, sound::kKeepFrequency, 0);
        clip->play(0, sound::kPlayLooping, 0, sound::kKeepFrequency, 0);
        // The first two plays each start one buffer and log Loop; this one finds none free and
        // logs nothing.
        clip->play(0, sound::kPlayLooping, 0, sound::kKeepFrequency, 0);  // both busy
        // Stopping logs one Stop for each buffer that was playing.
        EXPECT_EQ(clip->stop(), sound::kOk);
        EXPECT_FALSE(clip->isPlaying());
        pa::setSoundObserver({});
        std::vector<pa::SoundAction> actions;
        for (const auto& e : log) actions.push_back(e.action);
        EXPECT_EQ(actions,
                  (std::vector<pa::SoundAction>{pa::SoundAction::Loop, pa::SoundAction::Loop,
                                                pa::SoundAction::Stop, pa::SoundAction::Stop}))
            << flags;
    }
}

TEST_F(SoundLayerTest, ReleasedDeviceSilencesItsClips) {
    sound::SoundDevice d = device();
    std::unique_ptr<sound::SoundClip> clip;
    ASSERT_EQ(d.createClip(&clip, 4096, kModule, sound::kClipVolumeControl, 1), sound::kOk);
    clip->play(0, sound::kPlayLooping, 0, sound::kKeepFrequency, 0);
    // Releasing the device stops the clip that is still looping.
    d.release();
    EXPECT_FALSE(d.exists());
    EXPECT_FALSE(clip->isPlaying());
    // The clip cannot play once its device is gone.
    EXPECT_NE(clip->play(0, sound::kPlayLooping, 0, sound::kKeepFrequency, 0), sound::kOk);
}

}  // namespace
