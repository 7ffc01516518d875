#pragma once
// An ND configured from a text of its own, painted on a recording canvas of
// 1000 by 1000 pixels, so logical units are pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/shared_data.h"
#include "platform/gfx/draw_record.h"
#include "tests/support/config_file.h"
#include "tests/support/draw_records.h"
#include "tests/zentra/draw/recording_canvas.h"
#include "zentra/nd/nd_display.h"
#include "zentra/simdata/shared_data.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra::nd_test {

using test_support::ofKind;
using test_support::select;
using test_support::texts;

inline std::string ndSection(const std::string& keys) { return "[ND]\n" + keys; }

// ARGB as drawn at full brightness from a 0x00BBGGRR colour.
inline gfx::Argb drawn(uint32_t bgr) { return colorInUse(bgr, 1.0f); }

// A text anchored far beyond the top or left edge, where only the default
// place "-1000,-1000" puts it (in logical space or about a compass centre).
inline bool unplacedText(const gfx::DrawRecord& r) {
    return r.kind == gfx::DrawKind::Text && !r.points.empty() &&
           (r.points[0].x < -400 || r.points[0].y < -400);
}

// An NdDisplay loaded through its own loadSettings, painting on the gauge
// thread so each paint's records are complete. With a block, the block is
// bound before the load, as the module binds it before its first load.
struct NdFixture {
    explicit NdFixture(const std::string& keys = "", host::SharedData* block = nullptr)
        : file(ndSection(keys + "MultiThreading=FALSE\n")) {
        setSharedData(block);
        nd.loadSettings(file.path());
        nd.setCanvas(&rc.canvas, 1000, 1000);
    }
    ~NdFixture() { setSharedData(nullptr); }

    // The aircraft has power: colours are drawn at full strength. Texts left
    // at their default place (-1000,-1000, far off the display) are dropped:
    // nobody sees them, and every paint draws the information fields.
    std::vector<gfx::DrawRecord> paint() {
        snapshot.batteryMaster = 1;
        SnapshotBinding binding(snapshot);
        nd.updatePowerState();
        rc.recorder.clear();
        nd.paint();
        EXPECT_FLOAT_EQ(nd.displayBrightness(), 1.0f);
        return select(rc.take(), [](const gfx::DrawRecord& r) { return !unplacedText(r); });
    }

    test_support::ConfigFile file;
    NdDisplay nd{nullptr};
    draw_test::RecordingCanvas rc;
    SimSnapshot snapshot;
};

}  // namespace zentra::nd_test
