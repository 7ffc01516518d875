#pragma once
// The PFD's elements painted one group at a time on a recording canvas of
// 1000 by 1000 pixels (logical units are pixels), with the settings, styles
// and fonts a PfdDisplay loads from a text of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "platform/gfx/string_format.h"
#include "tests/zentra/pfd/pfd_fixture.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/pfd/pfd_elements.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra::pfd_test {

struct ElementsFixture : LoadedPfd {
    explicit ElementsFixture(const std::string& section = "") : LoadedPfd(section) {
        // Powered and painted once without a canvas: the tables come to the
        // day brightness and nothing is drawn.
        SimSnapshot powered;
        powered.batteryMaster = 1;
        {
            SnapshotBinding binding(powered);
            pfd.updatePowerState();
            pfd.paint();
        }
        EXPECT_FLOAT_EQ(pfd.displayBrightness(), 1.0f);
        settings = pfd.settings();
        format.setLineAlignment(gfx::StringAlignment::Center);
    }

    PfdPaint paintContext() { return PfdPaint{rc.canvas, styles, fonts, settings, {}, format}; }

    // Lays the elements out, then records what draw does with them.
    std::vector<gfx::DrawRecord> record(const std::function<void(PfdPaint&)>& draw) {
        SnapshotBinding binding(snapshot);
        PfdPaint p = paintContext();
        if (!laidOut) {
            elements.layout(p, 1000);
            laidOut = true;
        }
        rc.recorder.clear();
        draw(p);
        return rc.take();
    }

    // A copy a test may change before it paints.
    PfdSettings settings;
    const StyleTable& styles = pfd.styles();
    const FontTable& fonts = pfd.fonts();
    gfx::StringFormat format;
    PfdElements elements;
    bool laidOut = false;
};

}  // namespace zentra::pfd_test
