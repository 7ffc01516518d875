// What the sound device refuses: formats the mixer cannot play, controls a
// buffer was not made with, and the primary format without priority.
#include "platform/audio/sound_device.h"

#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"

namespace pa = platform::audio;

namespace {

// The tag only gives kWindow a distinct non-null address to pass as the window. Null is refused,
// as the cooperation-level test checks.
const int kWindowTag = 0;
const void* const kWindow = &kWindowTag;

// Installs a null output before the device is created. A level of 0 skips setCooperativeLevel,
// which the test of buffers without a level relies on.
std::unique_ptr<pa::Device> device(uint32_t level) {
    pa::setOutput(pa::makeNullOutput(16000));
    std::unique_ptr<pa::Device> d;
    EXPECT_EQ(pa::createDevice(&d), pa::kOk);
    if (level) {
        EXPECT_EQ(d->setCooperativeLevel(kWindow, level), pa::kOk);
    }
    return d;
}

// Derives the frame size and byte rate from the other fields. For example, pcm(2, 44100, 16) gives
// blockAlign 2*16/8 = 4 and avgBytesPerSec 44100*4 = 176400.
pa::WaveFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
    pa::WaveFormat f;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return f;
}

TEST(SoundDevice, BufferCreationChecksFormatAndSize) {
    auto d = device(pa::kCooperationPriority);
    pa::WaveFormat badAlign = pcm(1, 8000, 16);
    // One channel of 16 bits needs 2 bytes per frame, so only the alignment field is wrong here.
    badAlign.blockAlign = 1;
    pa::WaveFormat floats = pcm(1, 8000, 16);
    floats.formatTag = 3;
    pa::WaveFormat extensiblePcm = pcm(2, 16000, 16);
    extensiblePcm.formatTag = pa::kFormatExtensible;
    // The 22 extension bytes are zero except byte 6. That byte is the only difference between the
    // accepted extensible case and the refused one.
    extensiblePcm.extra.assign(22, 0);
    extensiblePcm.extra[6] = 1;
    pa::WaveFormat extensibleOther = extensiblePcm;
    extensibleOther.extra[6] = 3;
    const pa::WaveFormat mono8 = pcm(1, 8000, 8), mono16 = pcm(1, 16000, 16);
    const pa::WaveFormat stereo16 = pcm(2, 44100, 16), bits24 = pcm(1, 8000, 24);
    const pa::WaveFormat channels3 = pcm(3, 8000, 8), slow = pcm(1, 10, 8);
    // Bad formats give kBadFormat, while bad sizes or a missing format give kInvalidParam. "Half a
    // frame" is 101 bytes against mono16's 2-byte frame, so it is not a whole number of frames.
    struct Case {
        const char* what;
        const pa::WaveFormat* format;
        uint32_t bytes;
        pa::Result want;
    } cases[] = {
        {"8-bit mono", &mono8, 8000, pa::kOk},
        {"16-bit mono", &mono16, 100, pa::kOk},
        {"16-bit stereo", &stereo16, 400, pa::kOk},
        {"extensible PCM", &extensiblePcm, 400, pa::kOk},
        {"extensible float", &extensibleOther, 400, pa::kBadFormat},
        {"float tag", &floats, 100, pa::kBadFormat},
        {"24-bit", &bits24, 300, pa::kBadFormat},
        {"three channels", &channels3, 300, pa::kBadFormat},
        {"rate too low", &slow, 300, pa::kBadFormat},
        {"block alignment", &badAlign, 100, pa::kBadFormat},
        {"no bytes", &mono8, 0, pa::kInvalidParam},
        {"half a frame", &mono16, 101, pa::kInvalidParam},
        {"no format", nullptr, 100, pa::kInvalidParam},
    };
    for (const Case& c : cases) {
        std::unique_ptr<pa::Buffer> b;
        EXPECT_EQ(d->createBuffer({pa::kControlVolume, c.bytes, c.format, 0}, &b), c.want)
            << c.what;
        // A failed creation must leave the out pointer null, and a successful one must fill it.
        EXPECT_EQ(b != nullptr, c.want == pa::kOk) << c.what;
    }
}

TEST(SoundDevice, ControlsNeedTheirCreationFlag) {
    auto d = device(pa::kCooperationPriority);
    const pa::WaveFormat f = pcm(1, 8000, 8);
    std::unique_ptr<pa::Buffer> plain, volume;
    // Made with no control flags, so the volume, frequency and pan setters must all refuse it.
    ASSERT_EQ(d->createBuffer({0, 8, &f, 0}, &plain), pa::kOk);
    ASSERT_EQ(d->createBuffer({pa::kControlVolume, 8, &f, 0}, &volume), pa::kOk);
    EXPECT_EQ(plain->setVolume(-100), pa::kControlUnavailable);
    EXPECT_EQ(plain->setFrequency(11025), pa::kControlUnavailable);
    EXPECT_EQ(plain->setPan(0), pa::kControlUnavailable);
    // Both values are refused, while -2100 is accepted and read back unchanged.
    EXPECT_EQ(volume->setVolume(-10001), pa::kInvalidParam);
    EXPECT_EQ(volume->setVolume(1), pa::kInvalidParam);
    EXPECT_EQ(volume->setVolume(-2100), pa::kOk);
    int32_t v = 0;
    volume->getVolume(&v);
    EXPECT_EQ(v, -2100);
    // A new buffer is silence until written: 0x80 for 8-bit data.
    uint8_t* p = nullptr;
    uint32_t n = 0;
    // Locking returns the whole 8-byte buffer. Unwritten 8-bit data must read as the midpoint
    // 0x80, not as zero.
    ASSERT_EQ(volume->lock(&p, &n), pa::kOk);
    EXPECT_EQ(std::vector<uint8_t>(p, p + n), std::vector<uint8_t>(8, 0x80));
}

TEST(SoundDevice, PrimaryFormatNeedsPriorityCooperation) {
    // A primary buffer is made with no size and no format at either level. Only setFormat depends
    // on the level.
    for (uint32_t level : {pa::kCooperationNormal, pa::kCooperationPriority}) {
        auto d = device(level);
        std::unique_ptr<pa::Buffer> primary;
        ASSERT_EQ(d->createBuffer({pa::kBufferPrimary, 0, nullptr, 0}, &primary), pa::kOk);
        // Playing a primary buffer directly is refused.
        EXPECT_EQ(primary->play(0, 0), pa::kInvalidCall);
        const pa::Result r = primary->setFormat(pcm(1, 8000, 8));
        if (level == pa::kCooperationNormal) {
            EXPECT_EQ(r, pa::kPriorityNeeded);
            // A refused setFormat must leave the device without a primary format.
            EXPECT_EQ(d->primaryFormat(), nullptr);
        } else {
            EXPECT_EQ(r, pa::kOk);
            ASSERT_NE(d->primaryFormat(), nullptr);
            EXPECT_EQ(d->primaryFormat()->samplesPerSec, 8000u);
        }
    }
}

TEST(SoundDevice, BuffersNeedACooperationLevelFirst) {
    // Level 0 means setCooperativeLevel is never called, so buffer creation is an invalid call.
    auto d = device(0);
    const pa::WaveFormat f = pcm(1, 8000, 8);
    std::unique_ptr<pa::Buffer> b;
    EXPECT_EQ(d->createBuffer({0, 8, &f, 0}, &b), pa::kInvalidCall);
    EXPECT_EQ(d->setCooperativeLevel(nullptr, pa::kCooperationPriority), pa::kInvalidParam);
    EXPECT_EQ(d->setCooperativeLevel(kWindow, 9), pa::kInvalidParam);
}

TEST(SoundDevice, DuplicateSharesDataButNotPosition) {
    auto d = device(pa::kCooperationPriority);
    const pa::WaveFormat f = pcm(1, 8000, 8);
    std::unique_ptr<pa::Buffer> a, b;
    // 8000 bytes of 8-bit mono at 8000 Hz is one second of sound.
    ASSERT_EQ(d->createBuffer({0, 8000, &f, 7}, &a), pa::kOk);
    ASSERT_EQ(d->duplicateBuffer(*a, &b), pa::kOk);
    uint8_t *pa_ = nullptr, *pb = nullptr;
    uint32_t n = 0;
    // Both locks return the same pointer, so the duplicate shares the original's data.
    a->lock(&pa_, &n);
    b->lock(&pb, &n);
    EXPECT_EQ(pa_, pb);
    // Only a plays. After the clock moves to 0.5 s it is 8000*0.5 = 4000 bytes in, while the
    // unplayed duplicate stays at 0.
    a->play(0, 0);
    pa::advanceTo(0.5);
    // posB starts at 1, so a getPlayPosition that wrote nothing could not pass as 0.
    uint32_t posA = 0, posB = 1;
    a->getPlayPosition(&posA);
    b->getPlayPosition(&posB);
    EXPECT_EQ(posA, 4000u);
    EXPECT_EQ(posB, 0u);
}

}  // namespace
