// A full frame of each vector display drawn on the recording backend and
// compared, line by line, with the golden record kept beside this file.
// The configuration is a frozen copy of the default one, so edits to the
// shipped layout do not move the golden record. ZENTRA_GOLDEN_UPDATE=1
// rewrites the record (only after a change meant to alter the drawing).
// The same frames drawn on pixels must come out byte for byte the same with
// the raster backend's shortcuts on and off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/draw_record.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/graphics.h"
#include "tests/support/approach_scene.h"
#include "tests/support/file_bytes.h"
#include "tests/zentra/draw/recording_canvas.h"
#include "zentra/draw/canvas.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

constexpr int kSize = 1024;

std::string goldenDir() { return std::string(TEST_SOURCE_DIR) + "/tests/zentra/golden/"; }

// An ILS approach with the autopilot, both navaids, one engine running.
SimSnapshot approach() {
    SimSnapshot s = test_support::approachScene();
    s.trueHeading = 102;
    s.aircraftPosition = {47.0, 8.0, 3871};
    test_support::runEngineOnApproach(s);
    return s;
}

std::string asText(std::vector<gfx::DrawRecord> records) {
    std::string out;
    for (gfx::DrawRecord& r : records) {
        r.source = 0;
        out += gfx::toJsonLine(r) + "\n";
    }
    return out;
}

// One frame as the render thread draws it, after the paint that powers the
// display, lays it out and takes its copies; the graphics objects' numbers
// are left out, as they follow the order tests run in. The frame is drawn
// twice: whatever is kept from one frame to the next must not change it.
template <class Display>
std::string frameRecord(Display& display, const SimSnapshot& snapshot) {
    draw_test::RecordingCanvas rc(kSize, kSize);
    display.loadSettings((goldenDir() + "golden_config.ini").c_str());
    display.setCanvas(&rc.canvas, kSize, kSize);
    SnapshotBinding binding(snapshot);
    display.updatePowerState();
    display.paint();
    display.waitForRender();
    rc.recorder.clear();
    display.renderInstrument();
    const std::string first = asText(rc.take());
    display.renderInstrument();
    const std::string second = asText(rc.take());
    display.setCanvas(nullptr, 0, 0);
    EXPECT_EQ(first, second) << "a second frame drew differently";
    return first;
}

struct Frames {
    std::string pfd, nd, eicas;
};

// The display keeps the records it is shown: they must outlive it.
void raiseAlerts(EicasDisplay& eicas, AlertRecord (&alerts)[4]) {
    for (int i = 0; i < 4; ++i) {
        std::swprintf(alerts[i].text, kAlertTextSize, L"ALERT %d", i + 1);
        alerts[i].level = 1 + i % 3;
        eicas.messages().showAlert(alerts[i]);
    }
}

Frames drawFrames() {
    const SimSnapshot snapshot = approach();

    Frames f;
    PfdDisplay pfd(nullptr);
    f.pfd = frameRecord(pfd, snapshot);
    NdDisplay nd(nullptr);
    f.nd = frameRecord(nd, snapshot);
    EicasDisplay eicas(nullptr);
    AlertRecord alerts[4];
    raiseAlerts(eicas, alerts);
    f.eicas = frameRecord(eicas, snapshot);
    return f;
}

// One frame of the display on pixels of the given format, drawn twice as
// the render thread does, with the raster shortcuts as given.
template <class Display>
std::vector<uint8_t> framePixels(Display& display, const SimSnapshot& snapshot,
                                 host::PixelFormat format, const gfx::FastPaths& paths) {
    gfx::setFastPaths(paths);
    gfx::Bitmap bitmap(kSize, kSize, format);
    std::unique_ptr<gfx::Graphics> graphics;
    EXPECT_EQ(gfx::Graphics::create(&bitmap, &graphics), gfx::Status::Ok);
    Canvas canvas(graphics.get());
    display.loadSettings((goldenDir() + "golden_config.ini").c_str());
    display.setCanvas(&canvas, kSize, kSize);
    SnapshotBinding binding(snapshot);
    display.updatePowerState();
    display.paint();
    display.waitForRender();
    display.renderInstrument();
    display.renderInstrument();
    display.setCanvas(nullptr, 0, 0);
    gfx::setFastPaths({});
    const uint8_t* p = bitmap.pixels();
    return std::vector<uint8_t>(p, p + size_t(bitmap.stride()) * kSize);
}

template <class Display>
void expectSamePixels(const char* name, const SimSnapshot& snapshot, host::PixelFormat format) {
    AlertRecord alerts[4];
    Display slow(nullptr), fast(nullptr);
    if constexpr (std::is_same_v<Display, EicasDisplay>) {
        raiseAlerts(slow, alerts);
        raiseAlerts(fast, alerts);
    }
    const gfx::FastPaths off{.directCopy = false, .directTransform = false, .clipShapes = false};
    const std::vector<uint8_t> want = framePixels(slow, snapshot, format, off);
    const std::vector<uint8_t> got = framePixels(fast, snapshot, format, {});
    ASSERT_EQ(got.size(), want.size());
    size_t first = 0;
    while (first < got.size() && got[first] == want[first]) ++first;
    EXPECT_EQ(first, got.size()) << name << " format " << int(format) << ": first byte apart at "
                                 << first;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

void expectSameAsGolden(const std::string& name, const std::string& drawn) {
    const std::string path = goldenDir() + name;
    if (std::getenv("ZENTRA_GOLDEN_UPDATE") != nullptr) {
        test_support::writeFile(path, drawn);
        GTEST_SKIP() << "golden record rewritten: " << path;
    }
    const std::vector<std::string> want = lines(test_support::readFile(path));
    const std::vector<std::string> got = lines(drawn);
    ASSERT_FALSE(want.empty()) << "no golden record at " << path;
    for (size_t i = 0; i < want.size() && i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << name << " differs first at line " << i + 1;
    EXPECT_EQ(got.size(), want.size()) << name;
}

TEST(FullFramesTest, PfdNdAndEicasDrawTheirGoldenRecords) {
    const Frames f = drawFrames();
    // A frame that drew next to nothing would make a useless golden record.
    EXPECT_GT(lines(f.pfd).size(), 200u);
    EXPECT_GT(lines(f.nd).size(), 50u);
    EXPECT_GT(lines(f.eicas).size(), 50u);
    expectSameAsGolden("pfd.jsonl", f.pfd);
    expectSameAsGolden("nd.jsonl", f.nd);
    expectSameAsGolden("eicas.jsonl", f.eicas);
}

// Banked and pitched, so that the horizon and the ladder cross the curved
// and slanted clips; on the back buffers' formats and a shadowed one.
TEST(FullFramesTest, ShortcutsDrawTheSamePixels) {
    SimSnapshot banked = approach();
    banked.bankAngle = 23.5;
    banked.pitchAngle = -7.25;
    for (const SimSnapshot& s : {approach(), banked}) {
        for (host::PixelFormat f :
             {host::PixelFormat::Argb32, host::PixelFormat::Rgb565, host::PixelFormat::Rgb24}) {
            expectSamePixels<PfdDisplay>("PFD", s, f);
            expectSamePixels<NdDisplay>("ND", s, f);
            expectSamePixels<EicasDisplay>("EICAS", s, f);
        }
    }
}

}  // namespace
}  // namespace zentra
