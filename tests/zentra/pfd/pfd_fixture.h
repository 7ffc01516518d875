#pragma once
// A PFD configured from a text of its own, painted on a recording canvas
// of 1000 by 1000 pixels, so logical units are pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "tests/support/config_file.h"
#include "tests/support/draw_records.h"
#include "tests/zentra/draw/recording_canvas.h"
#include "zentra/config/config_reader.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra::pfd_test {

using test_support::horizontalLine;
using test_support::ofKind;
using test_support::select;
using test_support::texts;

// A configuration of the PFD section alone.
inline std::string pfdSection(const std::string& keys) { return "[PFD]\n" + keys; }

// ARGB as drawn at full brightness from a 0x00BBGGRR colour.
inline gfx::Argb drawn(uint32_t bgr) { return colorInUse(bgr, 1.0f); }

// A PfdDisplay loaded, through its own loadSettings, from the keys given,
// painting on the gauge thread so each paint's records are complete.
struct LoadedPfd {
    explicit LoadedPfd(const std::string& keys)
        : file(pfdSection(keys + "MultiThreading=FALSE\n")) {
        pfd.loadSettings(file.path());
    }

    test_support::ConfigFile file;
    PfdDisplay pfd{nullptr};
    draw_test::RecordingCanvas rc;
    SimSnapshot snapshot;
};

struct PfdFixture : LoadedPfd {
    explicit PfdFixture(const std::string& section = "") : LoadedPfd(section) {
        pfd.setCanvas(&rc.canvas, 1000, 1000);
    }

    // The aircraft has power: the first paint brings the display to the
    // day brightness; colours are drawn at full strength.
    std::vector<gfx::DrawRecord> paint() {
        snapshot.batteryMaster = 1;
        SnapshotBinding binding(snapshot);
        pfd.updatePowerState();
        rc.recorder.clear();
        pfd.paint();
        EXPECT_FLOAT_EQ(pfd.displayBrightness(), 1.0f);
        return rc.take();
    }
};

}  // namespace zentra::pfd_test
