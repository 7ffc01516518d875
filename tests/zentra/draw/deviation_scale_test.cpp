/*
 * Checks the vertical and horizontal deviation scales. Each draws four marks one and two spacings
 * either side of the centre, the centre line between them, then an indicator placed at deviation ×
 * 2 spacings. Records come out as mark, mark, line, mark, mark, indicator. Shapes without a mark
 * form draw only the centre line, and a NaN deviation leaves out the indicator. centreOf lets the
 * tests locate a shape without depending on its point order.
 */
#include "zentra/draw/deviation_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_canvas.h"

namespace zentra {
namespace {

using draw_test::expectPoints;
using draw_test::RecordingCanvas;
using gfx::DrawKind;
using gfx::PointF;

// Returns the midpoint of a record's bounding box, so a shape is located the same way whatever the
// order of its points.
PointF centreOf(const gfx::DrawRecord& r) {
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (auto p : r.points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

class DeviationScales : public ::testing::Test {
  protected:
    // Marks 20 apart about (500, 500) with size 10. The two pens differ only in colour, so each
    // record can be traced to its pen.
    DeviationScales() {
        scale.spacing = 20;
        scale.centre = {500, 500};
        scale.size = 10;
        scale.scalePen = &scalePen;
        scale.indicatorPen = &indicatorPen;
    }
    RecordingCanvas rc;
    gfx::Pen scalePen{0xFF0000FF};
    gfx::Pen indicatorPen{0xFFFF00FF};
    DeviationScale scale;
};

TEST_F(DeviationScales, MarksCentreLineAndIndicatorAtFullDeflection) {
    scale.scaleShape = SymbolShape::Circle;
    scale.indicatorShape = SymbolShape::LongDiamond;

    drawVerticalDeviationScale(rc.canvas, scale, -1.0f);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 6u);
    const float marks[] = {460, 480, 520, 540};
    // i walks the five records and m the four marks. Record 2 is the centre line, 2 × size = 20
    // long.
    for (int i = 0, m = 0; i < 5; ++i) {
        if (i == 2) {
            EXPECT_EQ(records[i].kind, DrawKind::Line);
            expectPoints(records[i].points, {{490, 500}, {510, 500}});
            continue;
        }
        EXPECT_EQ(records[i].kind, DrawKind::Ellipse);
        EXPECT_EQ(centreOf(records[i]), (PointF{500, marks[m++]}));
        EXPECT_EQ(records[i].penColor, 0xFF0000FFu);
    }
    // Upwards onto the first outer mark, tall.
    EXPECT_EQ(records[5].penColor, 0xFFFF00FFu);
    // Its centre is 500 + (-1) × 2 × 20 = 460. It reaches 20 up and down and 10 to each side.
    expectPoints(records[5].points, {{500, 440}, {510, 460}, {500, 480}, {490, 460}});

    drawHorizontalDeviationScale(rc.canvas, scale, -1.0f);
    records = rc.take();
    ASSERT_EQ(records.size(), 6u);
    expectPoints(records[2].points, {{500, 490}, {500, 510}});
    EXPECT_EQ(centreOf(records[0]), (PointF{460, 500}));
    // Leftwards, wide.
    expectPoints(records[5].points, {{460, 490}, {480, 500}, {460, 510}, {440, 500}});
}

TEST_F(DeviationScales, ShapesOfMarksAndIndicator) {
    const struct {
        SymbolShape shape;
        DrawKind markKind;  // Clear: no mark
    } cases[] = {
        {SymbolShape::Square, DrawKind::Rectangle}, {SymbolShape::Circle, DrawKind::Ellipse},
        {SymbolShape::Diamond, DrawKind::Polygon},  {SymbolShape::Triangle, DrawKind::Clear},
        {SymbolShape::None, DrawKind::Clear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shape));
        scale.scaleShape = c.shape;
        scale.indicatorShape = c.shape;
        // Deviation 0.5 puts the indicator at 500 + 0.5 × 2 × 20 = 520.
        drawVerticalDeviationScale(rc.canvas, scale, 0.5f);
        auto records = rc.take();
        // Triangle and None draw neither marks nor an indicator.
        if (c.markKind == DrawKind::Clear) {
            ASSERT_EQ(records.size(), 1u);  // the centre line alone
            EXPECT_EQ(records[0].kind, DrawKind::Line);
            continue;
        }
        ASSERT_EQ(records.size(), 6u);
        EXPECT_EQ(records[0].kind, c.markKind);
        EXPECT_EQ(records[5].kind, c.markKind);
        EXPECT_EQ(centreOf(records[5]), (PointF{500, 520}));
        if (c.shape == SymbolShape::Square) {
            // A mark square is 14 pixels across around 460, while the indicator square is 20,
            // which is 2 × size.
            expectPoints(records[0].points, {{493, 453}, {507, 453}, {507, 467}, {493, 467}});
            expectPoints(records[5].points, {{490, 510}, {510, 510}, {510, 530}, {490, 530}});
        }
    }
}

TEST_F(DeviationScales, DeviationThatIsNotANumberShowsNoIndicator) {
    scale.scaleShape = SymbolShape::Diamond;
    scale.indicatorShape = SymbolShape::Diamond;
    drawHorizontalDeviationScale(rc.canvas, scale, NAN);
    // Only the four marks and the centre line are drawn.
    EXPECT_EQ(rc.take().size(), 5u);
}

}  // namespace
}  // namespace zentra
