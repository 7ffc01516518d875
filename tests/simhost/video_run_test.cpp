// A run with --video, read back with the same libraries: the file holds the
// main window at every frame, as the pictures show it, and the mixdown.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "simhost/png_writer.h"
#include "tests/support/decoded_video.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"
#include "tests/support/wave_audio.h"

namespace {

namespace fs = std::filesystem;

// The PFD beside the altimeter's switch and probe, on a window the video records.
constexpr const char* kPanel =
    "[Window00]\nident=0\nsize=400,240\nvisible=1\nbackground=24,28,32\n"
    "gauge00=zentra!MainGauge, 300, 200\n"
    "gauge01=zentra!PFD, 0, 0, 240, 240\n"
    "gauge02=pellix!F16 Switch, 280, 20, 54, 94\n"
    "gauge03=pellix!Probe, 380, 220\n"
    "[Window02]\nident=10210\nsize=64,64\nvisible=1\n";

// The attitude turns at every frame; the tones sound from 1.55 s.
constexpr const char* kScenario =
    "duration 3\n"
    "0 set battery_on 1\n"
    "0 set on_ground 0\n"
    "0 set indicated_airspeed 140\n"
    "0 set pitch -3\n"
    "3 set pitch 8\n"
    "0 set bank -20\n"
    "3 set bank 25\n"
    "0 set height_above_ground 150\n"
    "1 click 0 \"pellix!F16 Switch\" 13 23\n"
    "1.5 set height_above_ground 150\n"
    "1.55 set height_above_ground 55\n";

// The frame rate the decoded video must report; together with the 3 s scenario it fixes the frame
// count and both stream lengths checked below.
constexpr double kRate = 18.0;
// 3 s at 18 frames per second gives 54 intervals, and the frame at exactly 3 s is kept as well,
// hence the +1; 55 frames last 55 / 18 ≈ 3.056 s.
constexpr int64_t kFrames = 3 * 18 + 1;  // frames 0 to 54
// 2 s × 18 frames per second = frame 36, which must match the picture window00-0002.000.png.
constexpr int64_t kPictureFrame = 36;    // --at 2

// Summary of how far two pixel lists differ, over the three colour channels only; alpha is never
// compared.
struct Difference {
    double mean = 0.0;  // per channel, in levels
    int largest = 0;
};

// Takes the blue, green and red bytes (shifts 0, 8, 16) of each pixel pair. For example,
// 0xFF102030 against 0xFF122030 adds 2 to the sum and raises largest to 2. The caller asserts
// equal sizes first, because only a's length is checked here.
Difference difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Difference d;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int e = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                   static_cast<int>((b[i] >> shift) & 0xFF));
            d.mean += e;
            d.largest = std::max(d.largest, e);
        }
    }
    // The sum covers 3 values per pixel, so dividing by 3·N gives the average per channel; a
    // 400×240 frame has 288000 terms.
    d.mean /= 3.0 * static_cast<double>(a.size());
    return d;
}

// The first sample at which the sound gets loud.
size_t onset(const std::vector<int16_t>& samples) {
    // Returns the index of the first sample whose magnitude exceeds 1000 of the 16-bit range.
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 1000) return i;
    }
    // With no loud sample the result is size(), which callers read as "never"; the test asserts
    // the mixdown's onset is below it.
    return samples.size();
}

// Each test gets a fresh folder; the same panel and scenario are run through the simhost
// executable.
class VideoRun : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = test_support::freshTestFolder(); }

    // Rewrites p.ini and s.scn before every call, so repeated runs in one test see identical
    // inputs. It returns the exit code, or -1 when the process did not exit normally. Stdout and
    // stderr both go to the log file, which the next run overwrites.
    int run(const std::string& args) {
        test_support::writeFile((dir_ / "p.ini").string(), kPanel);
        test_support::writeFile((dir_ / "s.scn").string(), kScenario);
        const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                                GAUGE_MODULE_DIR + " --panel " + (dir_ / "p.ini").string() +
                                " --scenario " + (dir_ / "s.scn").string() + " --out " +
                                (dir_ / "out").string() + " " + args + " > " +
                                (dir_ / "log").string() + " 2>&1";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // The last run's combined output, streamed as the failure message of the asserts.
    std::string log() { return test_support::readFile((dir_ / "log").string()); }

    fs::path dir_;
};

// One run takes a picture at 2 s and records the video. Only frames 35, 36 and 37 are decoded, so
// each can be compared with that picture.
TEST_F(VideoRun, HoldsTheMainWindowAtEveryFrameAndTheMixdown) {
    ASSERT_EQ(run("--at 2 --video " + (dir_ / "v.mp4").string()), 0) << log();
    // After a run that exited 0, no v.mp4.part may remain beside the video.
    EXPECT_FALSE(fs::exists(dir_ / "v.mp4.part"));
    std::string why;
    const auto video = test_support::decodeVideo(
        (dir_ / "v.mp4").string(), {kPictureFrame - 1, kPictureFrame, kPictureFrame + 1}, why);
    ASSERT_TRUE(video) << why;

    EXPECT_EQ(video->videoStreams, 1);
    EXPECT_EQ(video->soundStreams, 1);
    EXPECT_EQ(video->videoCodec, "h264");
    EXPECT_EQ(video->soundCodec, "aac");
    EXPECT_EQ(video->width, 400);  // Window00, not the shown popup
    EXPECT_EQ(video->height, 240);
    EXPECT_DOUBLE_EQ(video->frameRate, kRate);
    EXPECT_EQ(video->frames, kFrames);
    // 55 / 18 = 3.0556 s, within 1 ms.
    EXPECT_NEAR(video->videoSeconds, kFrames / kRate, 1e-3);

    // The frame at 2 s is the picture taken at 2 s, within a few levels;
    // its neighbours differ from it by more than that.
    int w = 0, h = 0;
    std::vector<uint32_t> png;
    ASSERT_TRUE(simhost::decodePng(
        test_support::readFile((dir_ / "out" / "window00-0002.000.png").string()), png, w, h));
    ASSERT_EQ(video->pictures.size(), 3u);
    // Every decoded frame must have the picture's pixel count, because difference() walks a and
    // indexes b with the same positions.
    for (const auto& [frame, pixels] : video->pictures) ASSERT_EQ(pixels.size(), png.size());
    const Difference same = difference(video->pictures.at(kPictureFrame), png);
    // Left beside the picture to look at.
    test_support::writeFile((dir_ / "decoded-0036.png").string(),
                            simhost::encodePng(video->pictures.at(kPictureFrame), w, h));
    // Compression may move channels a little: on average under 0.6 levels, and no channel more
    // than 16 levels off.
    EXPECT_LT(same.mean, 0.6);
    EXPECT_LE(same.largest, 16);
    for (int64_t other : {kPictureFrame - 1, kPictureFrame + 1}) {
        // The attitude turns every frame, so frames 35 and 37 must differ from the picture by more
        // than twice the matching frame's mean; this shows frame 36 is the right one and not
        // merely close to it.
        EXPECT_GT(difference(video->pictures.at(other), png).mean, 2 * same.mean) << other;
    }

    // The sound track is the mixdown: as long as the run, silent until the
    // tones start at the same moment, then the same tone.
    const auto mix = test_support::readMonoWav((dir_ / "out" / "audio.wav").string());
    ASSERT_TRUE(mix);
    const test_support::MonoSound& track = video->sound;
    EXPECT_EQ(track.rate, mix->rate);
    EXPECT_NEAR(video->soundSeconds, kFrames / kRate, 1e-3);
    // The AAC track may be padded to whole codec frames of 1024 samples. It may therefore be
    // longer than the mixdown, but by fewer than 1024 samples.
    EXPECT_GE(track.samples.size(), mix->samples.size());
    EXPECT_LT(track.samples.size(), mix->samples.size() + 1024);
    const size_t mixStart = onset(mix->samples);
    ASSERT_LT(mixStart, mix->samples.size());
    // Onsets must agree within 5 ms, e.g. 240 samples at 48000 Hz.
    EXPECT_NEAR(static_cast<double>(onset(track.samples)), static_cast<double>(mixStart),
                0.005 * mix->rate);
    // The comparison starts 0.1 s after the onset, past the start of the tone, and covers up to 3
    // s of each. Pitch by zero crossings must agree within 2 Hz, and RMS level within 0.02.
    const double from = static_cast<double>(mixStart) / mix->rate + 0.1;
    EXPECT_NEAR(test_support::zeroCrossingHz(track.window(from, 3.0), track.rate),
                test_support::zeroCrossingHz(mix->window(from, 3.0), mix->rate), 2.0);
    EXPECT_NEAR(test_support::rmsLevel(track.window(from, 3.0)),
                test_support::rmsLevel(mix->window(from, 3.0)), 0.02);
}

// Two identical runs must write byte-identical files; the size floor keeps two empty or near-empty
// files from passing.
TEST_F(VideoRun, TheSameRunEncodesTheSameBytes) {
    ASSERT_EQ(run("--video " + (dir_ / "a.mp4").string()), 0) << log();
    ASSERT_EQ(run("--video " + (dir_ / "b.mp4").string()), 0) << log();
    const std::string a = test_support::readFile((dir_ / "a.mp4").string());
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == test_support::readFile((dir_ / "b.mp4").string()));
}

// The command is built here because this panel holds only a popup and no scenario is passed. It
// expects exit code 2, exactly one log line, and neither the video nor its .part file.
TEST_F(VideoRun, APanelWithoutAMainWindowIsRefusedAndLeavesNoFile) {
    test_support::writeFile((dir_ / "popup.ini").string(),
                            "[Window02]\nident=10210\nsize=64,64\nvisible=1\n");
    const std::string video = (dir_ / "v.mp4").string();
    const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                            GAUGE_MODULE_DIR + " --panel " + (dir_ / "popup.ini").string() +
                            " --out " + (dir_ / "out").string() + " --video " + video + " > " +
                            (dir_ / "log").string() + " 2>&1";
    const int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2);
    EXPECT_EQ(log(), video + ": the panel has no main window (Window00) to record (--video)\n");
    EXPECT_FALSE(fs::exists(video));
    EXPECT_FALSE(fs::exists(video + ".part"));
}

}  // namespace
