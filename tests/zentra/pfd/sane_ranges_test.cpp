// Values far outside their sane range draw what the range's bound draws,
// so a paint costs no more than with a sane value.
#include <gtest/gtest.h>

#include "pfd_fixture.h"

namespace zentra {
namespace {

using pfd_test::drawn;
using pfd_test::PfdFixture;
using pfd_test::select;

// Only the FMA, speed tape and HSI take part.
const char* const kGroups =
    "AttitudeShape=NONE\nAttitudeBarShape=NONE\nAltitudeTape=FALSE\nAltitudeWindow=FALSE\n"
    "VSDisplay=FALSE\nILSDisplay=NEVER\nFMAForegroundColor=CYAN\nHSIForegroundColor=MAGENTA\n"
    "SpeedTapeMinSpeedColor=AMBER\n";

std::vector<gfx::DrawRecord> linesIn(const std::vector<gfx::DrawRecord>& records, uint32_t bgr) {
    return select(records, [&](const gfx::DrawRecord& r) {
        return r.kind == gfx::DrawKind::Line && r.penColor == drawn(bgr);
    });
}

TEST(SaneRanges, AHugeColumnCountDividesTheFmaBoxIntoSixteen) {
    PfdFixture f(std::string(kGroups) + "FMAColumns=2147483647\n");
    const auto dividers = linesIn(f.paint(), 0xFFFF00);
    ASSERT_EQ(dividers.size(), 15u);
    const float column = 700.0f / 16;  // the default box: 100 .. 800
    for (size_t i = 0; i < dividers.size(); ++i) {
        EXPECT_NEAR(dividers[i].points[0].x, 100 + float(i + 1) * column, 1e-3);
    }
}

TEST(SaneRanges, PenWidthsBeyondTheSurfaceDrawAsTheWidestSaneOne) {
    for (const char* value : {"900000000000", "1e30"}) {
        PfdFixture f(std::string(kGroups) + "HSIForegroundThickness=" + value + "\n");
        const auto hsi = linesIn(f.paint(), 0xFF00FF);
        ASSERT_FALSE(hsi.empty()) << value;
        for (const auto& line : hsi) EXPECT_FLOAT_EQ(line.penWidth, 100) << value;
    }
}

TEST(SaneRanges, LimitBandDotsCoverOnlyTheTapesWindowWhateverTheirSpacing) {
    // A minimum speed far above the tape once walked every dot down to it.
    for (const char* height : {"0.00001", "1"}) {
        PfdFixture f(std::string(kGroups) + "SpeedTapeScaleHeight=" + height + "\n");
        f.snapshot.indicatedAirspeed = 250;
        f.snapshot.minimumSpeed = 1e7;
        const auto dots = select(f.paint(), [](const gfx::DrawRecord& r) {
            return r.kind == gfx::DrawKind::FillRectangle && r.brushColor == drawn(0x0096FF);
        });
        // The ticks reach two steps of 5 kt (30 units) beyond the box's
        // 200 .. 800; one unit high every two units.
        EXPECT_GE(dots.size(), 330u) << height;
        EXPECT_LE(dots.size(), 332u) << height;
        for (const auto& d : dots) {
            EXPECT_GE(d.points[2].y, 170) << height;
            EXPECT_LE(d.points[0].y, 830) << height;
        }
    }
}

}  // namespace
}  // namespace zentra
