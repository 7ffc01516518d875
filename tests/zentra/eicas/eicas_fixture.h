#pragma once
// An EICAS configured from a text of its own, painted on the gauge thread on
// a recording canvas of 1000 by 1000 pixels, so logical units are pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "tests/support/config_file.h"
#include "tests/support/draw_records.h"
#include "tests/zentra/draw/recording_canvas.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/eicas/eicas_slots.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra::eicas_test {

using test_support::ofKind;
using test_support::select;
using test_support::texts;

// ARGB as drawn at full brightness from a 0x00BBGGRR colour.
inline gfx::Argb drawn(uint32_t bgr) { return colorInUse(bgr, 1.0f); }

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kGrey = 0x646464;
constexpr uint32_t kWhite = 0xFFFFFF;

struct LoadedEicas {
    explicit LoadedEicas(const std::string& keys, bool threaded = false)
        : file("[EICAS]\n" + keys + (threaded ? "" : "MultiThreading=FALSE\n")) {
        eicas.loadSettings(file.path());
    }

    test_support::ConfigFile file;
    EicasDisplay eicas{nullptr};
};

struct EicasFixture : LoadedEicas {
    explicit EicasFixture(const std::string& keys = "") : LoadedEicas(keys) {
        eicas.setCanvas(&rc.canvas, 1000, 1000);
        snapshot.engineCount = 1;
    }

    // One engine running at the given N1 unless set otherwise.
    void engine(int k, double n1) {
        snapshot.engines[k].n1 = n1;
        snapshot.engines[k].engineRunning = n1 > 1.0;
    }

    // Powered, so colours are drawn at full strength.
    std::vector<gfx::DrawRecord> paint() {
        snapshot.batteryMaster = 1;
        SnapshotBinding binding(snapshot);
        eicas.updatePowerState();
        rc.recorder.clear();
        eicas.paint();
        EXPECT_FLOAT_EQ(eicas.displayBrightness(), 1.0f);
        return rc.take();
    }

    draw_test::RecordingCanvas rc;
    SimSnapshot snapshot;
};

// Records drawn in a colour, by pen or brush.
inline std::vector<gfx::DrawRecord> inColor(const std::vector<gfx::DrawRecord>& records,
                                            gfx::DrawKind kind, uint32_t bgr) {
    return select(records, [&](const gfx::DrawRecord& r) {
        return r.kind == kind && ((r.hasPen && r.penColor == drawn(bgr)) ||
                                  (r.hasBrush && r.brushColor == drawn(bgr)));
    });
}

}  // namespace zentra::eicas_test
