/*
 * Checks the needle drawing code by drawing onto a RecordingCanvas and comparing each record's
 * kind and device points in order. drawBearingPointer is driven through every ArrowShape, at two
 * angles and with both anti-alias settings; drawNavNeedles and drawDeviationDots are driven
 * through a full course needle set. Each test calls rc.take() after drawing and relies on it
 * returning only the records made since the previous take. Points are centred on the origin: angle
 * 0 puts the tip at negative y, and larger angles turn the pointer clockwise on screen.
 */
#include "zentra/draw/nav_needles.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace zentra {
namespace {

using draw_test::expectPoints;
using draw_test::RecordingCanvas;
using gfx::DrawKind;
using gfx::DrawRecord;
using gfx::PointF;

// A record's kind and the points it must carry, in order.
struct Expected {
    DrawKind kind;
    std::initializer_list<PointF> points;
};

// Asserts the count first so that records[i] stays in range. It then checks each record in list
// order, and SCOPED_TRACE tags any failure with its index.
void expectRecords(const std::vector<DrawRecord>& records, std::initializer_list<Expected> list) {
    ASSERT_EQ(records.size(), list.size());
    size_t i = 0;
    for (const Expected& e : list) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].kind, e.kind);
        // Only the kind of an ellipse is checked; its recorded points are not compared here.
        if (e.kind != DrawKind::Ellipse) expectPoints(records[i].points, e.points);
        ++i;
    }
}

class BearingPointer : public ::testing::Test {
  protected:
    // Radius is 100 and head size is 20, so the head base sits at y -80 and its corners at x ±10.
    // The last argument, 5, shows up as the ±5 x offset of the double shafts and of the thick
    // outline's sides. Anti-aliasing is off.
    std::vector<DrawRecord> draw(ArrowShape shape, bool closed, float angle = 0) {
        drawBearingPointer(rc.canvas, &pen, false, 100, angle, closed, shape, 20, 5);
        return rc.take();
    }
    RecordingCanvas rc;
    gfx::Pen pen{0xFFFFFFFF, 2.0f};
};

TEST_F(BearingPointer, ShapesAtAngleZero) {
    // A closed head is the tip at the radius plus two base corners, 20 back from the tip and 10 to
    // either side.
    const Expected closedHead{DrawKind::Polygon, {{0, -100}, {-10, -80}, {10, -80}}};
    // When closed, the shaft runs from the head base to the tail and stops at the head, and the
    // head polygon is drawn last.
    expectRecords(draw(ArrowShape::Thin, true),
                  {{DrawKind::Line, {{0, -80}, {0, 100}}}, closedHead});
    // When open, the shaft runs the full length to the tip, and the head is drawn as two lines
    // from the base corners to the tip.
    expectRecords(draw(ArrowShape::Thin, false), {{DrawKind::Line, {{0, -100}, {0, 100}}},
                                                  {DrawKind::Line, {{-10, -80}, {0, -100}}},
                                                  {DrawKind::Line, {{10, -80}, {0, -100}}}});
    // The Double shape has two shafts at x ±5, both stopping at the head base, then the same head.
    expectRecords(draw(ArrowShape::Double, true), {{DrawKind::Line, {{-5, -80}, {-5, 100}}},
                                                   {DrawKind::Line, {{5, -80}, {5, 100}}},
                                                   closedHead});
    // End draws the head alone; None draws nothing at all.
    expectRecords(draw(ArrowShape::End, true), {closedHead});
    expectRecords(draw(ArrowShape::None, true), {});
}

// The closed flag makes no difference here: both calls give the same single polygon. It runs from
// the tip down the right side to a tail point at (0, 100), reached from (0, 70), and back up the
// left side.
TEST_F(BearingPointer, ThickIsOneOutlineWithoutSeparateHead) {
    const Expected outline{DrawKind::Polygon,
                           {{0, -100},
                            {10, -80},
                            {5, -86},
                            {5, 65},
                            {0, 70},
                            {0, 100},
                            {0, 70},
                            {-5, 65},
                            {-5, -86},
                            {-10, -80}}};
    expectRecords(draw(ArrowShape::Thick, true), {outline});
    expectRecords(draw(ArrowShape::Thick, false), {outline});
}

// Standard is one line from the tail to the tip with an ArrowAnchor end cap. The pen's end cap is
// Flat again after the call, and the next line drawn with that pen is recorded as Flat.
TEST_F(BearingPointer, StandardUsesAnArrowCapOnceThenFlat) {
    auto records = draw(ArrowShape::Standard, true);
    expectRecords(records, {{DrawKind::Line, {{0, 100}, {0, -100}}}});
    EXPECT_EQ(records[0].endCap, gfx::LineCap::ArrowAnchor);
    EXPECT_EQ(pen.endCap(), gfx::LineCap::Flat);
    rc.canvas.drawLine(&pen, 0, 0, 1, 1);
    EXPECT_EQ(rc.take().at(0).endCap, gfx::LineCap::Flat);
}

// At 90 degrees each point (x, y) maps to (-y, x); for example the tip (0, -100) becomes (100, 0).
// The raw line drawn afterwards keeps its coordinates, which shows that the transform is restored.
TEST_F(BearingPointer, TurnsClockwiseAndLeavesTheFrameAsItWas) {
    expectRecords(draw(ArrowShape::End, true, 90),
                  {{DrawKind::Polygon, {{100, 0}, {80, -10}, {80, 10}}}});
    rc.canvas.drawLine(&pen, 1, 2, 3, 4);
    expectPoints(rc.take().at(0).points, {{1, 2}, {3, 4}});
}

// With anti-aliasing requested, the pointer is drawn AntiAlias, and the graphics go back to the
// caller's Default mode afterwards.
TEST_F(BearingPointer, AntiAliasFlagHoldsOnlyInsideThePointer) {
    rc.canvas.setSmoothingMode(gfx::SmoothingMode::Default);
    drawBearingPointer(rc.canvas, &pen, true, 100, 0, true, ArrowShape::End, 20, 5);
    EXPECT_EQ(rc.take().at(0).smoothing, gfx::SmoothingMode::AntiAlias);
    EXPECT_EQ(rc.graphics->smoothingMode(), gfx::SmoothingMode::Default);
}

class CoursePointer : public ::testing::Test {
  protected:
    // A thin, closed course needle of radius 100, with deviation 0.5, a visible bar and a to/from
    // triangle of size 10 at 0.5 of the radius. Each pen gets a different colour so that records
    // can be told apart by colour.
    CoursePointer() {
        set.radius = 100;
        set.courseVisible = true;
        set.courseShape = ArrowShape::Thin;
        set.courseHeadSize = 20;
        set.courseClosed = true;
        set.dotRadius = 3;
        set.deviation = 0.5f;
        set.deviationBarVisible = true;
        set.toFromSize = 10;
        set.toFromLocation = 0.5f;
        set.dotPen = &dotPen;
        set.coursePen = &coursePen;
        set.deviationPen = &deviationPen;
        set.toFromBrush = &toFromBrush;
    }
    RecordingCanvas rc;
    gfx::Pen dotPen{0xFF0000FF};
    gfx::Pen coursePen{0xFF00FF00};
    gfx::Pen deviationPen{0xFFFF00FF};
    gfx::SolidBrush toFromBrush{0xFFFFFF00};
    NavNeedleSet set;
};

// Traced: the dots sit at ±50 and ±25, and deviation 0.5 of the outer dot distance 50 puts the bar
// at x 25, spanning y ±50. The shaft and tail stop 50 from the centre. The triangle's apex sits at
// 50 (0.5 of the radius), and its base, of side 10, lies t = 10·sin 60° ≈ 8.66 further in. The
// drawing order is four dots, shaft, tail, bar, triangle, then the head last.
TEST_F(CoursePointer, ToFromTriangleFollowsTheSign) {
    const float t = 8.66f;
    const Expected dot{DrawKind::Ellipse, {}};
    const Expected shaft{DrawKind::Line, {{0, -80}, {0, -50}}};
    const Expected tail{DrawKind::Line, {{0, 100}, {0, 50}}};
    const Expected bar{DrawKind::Line, {{25, 50}, {25, -50}}};
    const Expected head{DrawKind::Polygon, {{0, -100}, {-10, -80}, {10, -80}}};

    set.toFrom = 1;
    // Confirms that the recorder starts empty.
    expectRecords(rc.take(), {});
    drawNavNeedles(rc.canvas, set);
    expectRecords(rc.take(), {dot,
                              dot,
                              dot,
                              dot,
                              shaft,
                              tail,
                              bar,
                              {DrawKind::FillPolygon, {{0, -50}, {-5, -50 + t}, {5, -50 + t}}},
                              head});

    set.toFrom = -1;  // apex towards the tail
    drawNavNeedles(rc.canvas, set);
    expectRecords(rc.take(), {dot,
                              dot,
                              dot,
                              dot,
                              shaft,
                              tail,
                              bar,
                              {DrawKind::FillPolygon, {{0, 50}, {5, 50 - t}, {-5, 50 - t}}},
                              head});

    // A to/from value of 0 drops only the triangle, which leaves eight records.
    set.toFrom = 0;
    drawNavNeedles(rc.canvas, set);
    expectRecords(rc.take(), {dot, dot, dot, dot, shaft, tail, bar, head});

    // When transparent, the triangle is still record 7, but it is an outline drawn in the course
    // pen's colour instead of a fill.
    set.toFrom = 1;
    set.toFromTransparent = true;  // outlined with the course pen instead
    drawNavNeedles(rc.canvas, set);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[7].kind, DrawKind::Polygon);
    EXPECT_EQ(records[7].penColor, 0xFF00FF00u);
}

TEST_F(CoursePointer, DotsSitOnTheAxisAtHalfAndQuarterRadius) {
    // Four ellipses, outer pair first, each centred on y 0 at x -50, 50, -25 and 25 in the dot
    // pen. Each is 6 wide, twice dotRadius 3.
    drawDeviationDots(rc.canvas, set);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 4u);
    const float centres[] = {-50, 50, -25, 25};
    for (int i = 0; i < 4; ++i) {
        // The minimum and maximum of the recorded points give each ellipse's bounding box.
        float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (auto p : records[i].points) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        EXPECT_FLOAT_EQ((minX + maxX) / 2, centres[i]);
        EXPECT_FLOAT_EQ(maxX - minX, 6);
        EXPECT_FLOAT_EQ((minY + maxY) / 2, 0);
        EXPECT_EQ(records[i].penColor, 0xFF0000FFu);
    }
}

// With the End shape, even with to/from set, the dots, bar, shaft and triangle are left out and
// only the head is drawn. Open, the head is drawn as two lines; hidden, the needle draws nothing.
TEST_F(CoursePointer, EndShapeShowsOnlyTheHeadAndHiddenPointersNothing) {
    set.courseShape = ArrowShape::End;
    set.toFrom = 1;
    drawNavNeedles(rc.canvas, set);
    expectRecords(rc.take(), {{DrawKind::Polygon, {{0, -100}, {-10, -80}, {10, -80}}}});

    set.courseClosed = false;
    drawNavNeedles(rc.canvas, set);
    expectRecords(rc.take(), {{DrawKind::Line, {{-10, -80}, {0, -100}}},
                              {DrawKind::Line, {{10, -80}, {0, -100}}}});

    set.courseVisible = false;
    drawNavNeedles(rc.canvas, set);
    EXPECT_TRUE(rc.take().empty());
}

// With radius 50 and head 10, VOR1 at 90 degrees has its tip at (50, 0) and base corners at x 40,
// and ADF at 180 degrees has its tip at (0, 50). VOR2 adds no record, so exactly two come back,
// VOR1 first.
TEST(NavNeedles, BearingPointersComeFirstEachInItsOwnFrame) {
    RecordingCanvas rc;
    gfx::Pen vor1{0xFF000001}, vor2{0xFF000002}, adf{0xFF000003};
    NavNeedleSet set;
    set.radius = 50;
    set.vor1Visible = set.vor2Visible = set.adfVisible = true;
    set.vor1Shape = ArrowShape::End;
    set.vor2Shape = ArrowShape::None;  // visible but no shape: nothing
    set.adfShape = ArrowShape::End;
    set.vor1HeadSize = set.adfHeadSize = 10;
    set.vor1Closed = set.adfClosed = true;
    set.vor1Angle = 90;
    set.adfAngle = 180;
    set.vor1Pen = &vor1;
    set.vor2Pen = &vor2;
    set.adfPen = &adf;
    drawNavNeedles(rc.canvas, set);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].penColor, 0xFF000001u);
    expectPoints(records[0].points, {{50, 0}, {40, -5}, {40, 5}});
    EXPECT_EQ(records[1].penColor, 0xFF000003u);
    expectPoints(records[1].points, {{0, 50}, {5, 40}, {-5, 40}});
}

}  // namespace
}  // namespace zentra
