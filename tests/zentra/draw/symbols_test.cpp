/*
 * Checks the symbol helpers by drawing each shape once on a RecordingCanvas and comparing its
 * single record's points. Shapes are placed by an anchor point and a size; the ones that take an
 * angle turn clockwise about that anchor.
 */
#include "zentra/draw/symbols.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace zentra {
namespace {

using draw_test::expectPoints;
using draw_test::RecordingCanvas;
using gfx::DrawKind;
using gfx::PointF;

class Symbols : public ::testing::Test {
  protected:
    // One outline or fill, its points.
    std::vector<PointF> only(DrawKind kind) {
        auto records = rc.take();
        EXPECT_EQ(records.size(), 1u);
        if (records.empty()) return {};
        EXPECT_EQ(records[0].kind, kind);
        return records[0].points;
    }

    RecordingCanvas rc;
    gfx::Pen pen{0xFFFFFFFF, 1.0f};
    gfx::SolidBrush brush{0xFF00FF00};
};

// Side 10 with the tip on the anchor: t = 10·sin 60° is the triangle's height. Turning clockwise
// by 90 maps the base corner offset (-5, -t) to (t, -5), which gives (100 + t, 95). At 360 the
// points are the same as at 0. The outline and the fill share the same points.
TEST_F(Symbols, TriangleTurnsAboutItsTip) {
    const float t = 8.660254f;
    const struct {
        float angle;
        std::initializer_list<PointF> points;
    } cases[] = {
        {0, {{100, 100}, {95, 100 - t}, {105, 100 - t}}},    // tip down
        {90, {{100, 100}, {100 + t, 95}, {100 + t, 105}}},   // tip left
        {180, {{100, 100}, {105, 100 + t}, {95, 100 + t}}},  // tip up
        {270, {{100, 100}, {100 - t, 105}, {100 - t, 95}}},  // tip right
        {360, {{100, 100}, {95, 100 - t}, {105, 100 - t}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        drawTriangle(rc.canvas, &pen, {100, 100}, 10, c.angle);
        expectPoints(only(DrawKind::Polygon), c.points);
        fillTriangle(rc.canvas, &brush, {100, 100}, 10, c.angle);
        expectPoints(only(DrawKind::FillPolygon), c.points);
    }
}

// With angle 0, exact equality holds: the tip is the anchor itself, and a base corner is half the
// size to the left.
TEST_F(Symbols, AngleZeroLeavesPointsExact) {
    const auto points = trianglePoints({100.3f, 7.1f}, 13, 0);
    EXPECT_EQ(points[0], (PointF{100.3f, 7.1f}));
    EXPECT_EQ(points[1].x, 100.3f - 0.5f * 13);
}

TEST_F(Symbols, DiamondsAndStar) {
    // The diamond's corners lie 5 from the centre, starting at the top and going clockwise.
    drawDiamond(rc.canvas, &pen, {50, 50}, 5);
    expectPoints(only(DrawKind::Polygon), {{50, 45}, {55, 50}, {50, 55}, {45, 50}});

    const struct {
        int orientation;
        std::initializer_list<PointF> points;
    } longCases[] = {
        {0, {{50, 45}, {60, 50}, {50, 55}, {40, 50}}},
        {1, {{50, 40}, {55, 50}, {50, 60}, {45, 50}}},
        {2, {{50, 45}, {55, 50}, {50, 55}, {45, 50}}},
    };
    // Orientation 0 stretches the long diamond to ±10 across, 1 stretches it to ±10 down, and 2
    // leaves it square.
    for (const auto& c : longCases) {
        SCOPED_TRACE(c.orientation);
        drawLongDiamond(rc.canvas, &pen, {50, 50}, 5, c.orientation);
        expectPoints(only(DrawKind::Polygon), c.points);
    }

    // The star has tips 10 from the centre, with inner corners at ±2 between them.
    drawStar(rc.canvas, &pen, {50, 50}, 10);
    expectPoints(only(DrawKind::Polygon),
                 {{48, 48}, {50, 40}, {52, 48}, {60, 50}, {52, 52}, {50, 60}, {48, 52}, {40, 50}});
}

TEST_F(Symbols, CircleIsTheSquareAroundItsCentre) {
    // The recorded points bound the square from centre − 5 to centre + 5 on both axes.
    drawCircle(rc.canvas, &pen, {30, 40}, 5);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, DrawKind::Ellipse);
    float minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (auto p : records[0].points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_FLOAT_EQ(minX, 25);
    EXPECT_FLOAT_EQ(maxX, 35);
    EXPECT_FLOAT_EQ(minY, 35);
    EXPECT_FLOAT_EQ(maxY, 45);
}

TEST_F(Symbols, IndexShapesLieAboveTheirAnchorAndTurnWithIt) {
    // At 0 the small AP shape spans ±10 on the anchor's line, rises 5 above it, and has a V notch
    // back down to the anchor.
    drawApShapeSmall(rc.canvas, &pen, {100, 100}, 10, 0);
    expectPoints(only(DrawKind::Polygon),
                 {{90, 100}, {110, 100}, {110, 95}, {105, 95}, {100, 100}, {95, 95}, {90, 95}});
    // At 90 the shape lies right of the anchor.
    drawApShapeSmall(rc.canvas, &pen, {100, 100}, 10, 90);
    expectPoints(only(DrawKind::Polygon),
                 {{100, 90}, {100, 110}, {105, 110}, {105, 105}, {100, 100}, {105, 95}, {105, 90}});
    // The big shape rises 10, with a notch 6 deep and 3 to either side of the anchor.
    drawApShapeBig(rc.canvas, &pen, {100, 100}, 10, 0);
    expectPoints(only(DrawKind::Polygon),
                 {{90, 100}, {110, 100}, {110, 90}, {103, 90}, {100, 94}, {97, 90}, {90, 90}});
    // At 270 the shape lies left of the anchor.
    drawDoubleTriangle(rc.canvas, &pen, {100, 100}, 10, 270);
    expectPoints(only(DrawKind::Polygon), {{100, 110}, {100, 90}, {90, 90}, {100, 100}, {90, 110}});
}

TEST_F(Symbols, MissingPenDrawsNothingAndLeavesAFailure) {
    // A null pen produces no record and leaves a failed status on the canvas.
    drawDiamond(rc.canvas, nullptr, {50, 50}, 5);
    EXPECT_TRUE(rc.take().empty());
    EXPECT_NE(rc.canvas.lastStatus(), gfx::Status::Ok);
}

}  // namespace
}  // namespace zentra
