// The full PFD, ND and EICAS frames drawn on pixels come out byte for byte
// the same with the raster backend's shortcuts on and off. Apart from the
// golden record's program: only a process's first ND load takes its view
// from the configuration, and the golden record is made by a first load.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/fast_paths.h"
#include "platform/gfx/graphics.h"
#include "tests/zentra/golden/golden_scene.h"
#include "zentra/draw/canvas.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"

namespace zentra {
namespace {

constexpr int kSize = 1024;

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

// One display drawn both ways: displays share state through the process
// (a later ND does not start in the configured mode), so a second display
// could draw otherwise.
template <class Display>
void expectSamePixels(const char* name, const SimSnapshot& snapshot, host::PixelFormat format) {
    AlertRecord alerts[4];
    Display display(nullptr);
    if constexpr (std::is_same_v<Display, EicasDisplay>) raiseAlerts(display, alerts);
    const gfx::FastPaths off{.directCopy = false, .directTransform = false, .clipShapes = false};
    const std::vector<uint8_t> want = framePixels(display, snapshot, format, off);
    const std::vector<uint8_t> got = framePixels(display, snapshot, format, {});
    ASSERT_EQ(got.size(), want.size());
    size_t first = 0;
    while (first < got.size() && got[first] == want[first]) ++first;
    EXPECT_EQ(first, got.size()) << name << " format " << int(format) << ": first byte apart at "
                                 << first;
}

// Banked and pitched, so that the horizon and the ladder cross the curved
// and slanted clips; on the back buffers' formats and a shadowed one.
TEST(ShortcutPixels, FullFramesAreTheSameWithTheShortcutsOnAndOff) {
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
