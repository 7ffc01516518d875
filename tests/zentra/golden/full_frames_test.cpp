// A full frame of each vector display drawn on the recording backend and
// compared, line by line, with the golden record kept beside this file.
// The configuration is a frozen copy of the default one, so edits to the
// shipped layout do not move the golden record. ZENTRA_GOLDEN_UPDATE=1
// rewrites the record (only after a change meant to alter the drawing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "tests/support/file_bytes.h"
#include "tests/zentra/draw/recording_canvas.h"
#include "tests/zentra/golden/golden_scene.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"

namespace zentra {
namespace {

constexpr int kSize = 1024;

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

}  // namespace
}  // namespace zentra
