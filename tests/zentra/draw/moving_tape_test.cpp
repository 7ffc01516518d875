/*
 * Checks the moving tape's parts. tickWindow picks the tick values around a value. layoutTape,
 * tapeEdgeX and tickDirection place the scale inside its box. MovingTapeFrame sets the clip,
 * transform and text hint for one draw and undoes them when it ends. visibleMarks limits a run of
 * marks to those meeting the visible band.
 */
#include "zentra/draw/moving_tape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gfx/region.h"
#include "recording_canvas.h"
#include "zentra/draw/text_anchor.h"

namespace zentra {
namespace {

using draw_test::expectPoints;
using draw_test::RecordingCanvas;

TEST(TickWindow, VisitsAroundTheTruncatedValue) {
    const struct {
        double value;
        float range;
        int step;
        int margin;
        int64_t first;
        int64_t last;
    } cases[] = {
        {55, 200, 5, 2, -55, 165},       // speed tape, below-minimum values skipped by caller
        {250, 200, 5, 2, 140, 360},      // speed defaults
        {250.9, 200, 20, 2, 100, 380},   // c = 240, H = (5 + 2) * 20
        {2030, 500, 50, 1, 1700, 2300},  // altitude defaults
        {-130, 500, 50, 1, -400, 200},   // truncation towards zero
        {0, 0, 10, 1, -10, 10},
    };
    // Ticks centre on the value truncated to a multiple of step and reach half the range plus
    // margin steps each way. For 55 with step 5, (100 / 5 + 2) × 5 = 110, which gives -55 to 165.
    // -130 truncates to -100, and ±300 gives -400 to 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const TickWindow w = tickWindow(c.value, c.range, c.step, c.margin);
        EXPECT_EQ(w.first(), c.first);
        EXPECT_EQ(w.last(), c.last);
        ASSERT_GT(w.count, 0);
        EXPECT_EQ(w.value(w.count - 1), c.last);
        EXPECT_EQ(w.count, (c.last - c.first) / c.step + 1);
    }
}

TEST(TickWindow, UnusableInputGivesNoTicks) {
    // No ticks come from non-positive steps, non-finite values, a value as large as 1e30 or a
    // negative range. A huge range is capped at kMaxTicks, centred on the value.
    EXPECT_EQ(tickWindow(100, 200, 0, 2).count, 0);
    EXPECT_EQ(tickWindow(100, 200, -5, 2).count, 0);
    EXPECT_EQ(tickWindow(NAN, 200, 5, 2).count, 0);
    EXPECT_EQ(tickWindow(INFINITY, 200, 5, 2).count, 0);
    EXPECT_EQ(tickWindow(1e30, 200, 5, 2).count, 0);
    EXPECT_EQ(tickWindow(100, -500, 5, 0).count, 0);
    const TickWindow huge = tickWindow(100, 1e9f, 1, 2);
    EXPECT_EQ(huge.count, TickWindow::kMaxTicks);
    EXPECT_EQ(huge.first(), 100 - (TickWindow::kMaxTicks - 1) / 2);
}

TEST(TapeLayout, CentreLineScaleAndEdge) {
    TapeGeometry tape;
    tape.box = {100, 200, 80, 400};
    tape.visibleRange = 200;
    tape.alignment = TextAnchor::RIGHT;
    // The box spans y 200 to 600, so its centre is 400. 400 pixels for 200 units gives -2 per
    // unit, negative because larger values lie higher.
    const TapeScale scale = layoutTape(tape);
    EXPECT_FLOAT_EQ(scale.centreY, 400);
    EXPECT_FLOAT_EQ(scale.k, -2);
    // RIGHT alignment puts the tick edge on the box's right side, 100 + 80 = 180, with ticks
    // pointing left.
    EXPECT_FLOAT_EQ(tapeEdgeX(tape), 180);
    EXPECT_FLOAT_EQ(tickDirection(tape.alignment), -1);
    tape.alignment = TextAnchor::LEFT;
    EXPECT_FLOAT_EQ(tapeEdgeX(tape), 100);
    EXPECT_FLOAT_EQ(tickDirection(tape.alignment), 1);
    tape.alignment = TextAnchor::CENTER_LEFT;  // the LEFT bit is what counts
    EXPECT_FLOAT_EQ(tapeEdgeX(tape), 100);
    tape.visibleRange = 0;
    // A zero range gives a zero scale instead of dividing by zero.
    EXPECT_FLOAT_EQ(layoutTape(tape).k, 0);
}

TEST(MovingTapeFrame, ValuesLieOnTheirTicksAndTheFrameIsUndone) {
    RecordingCanvas rc;
    gfx::Pen pen{0xFFFFFFFF};
    TapeGeometry tape;
    tape.box = {100, 200, 80, 400};
    tape.visibleRange = 200;
    tape.step = 5;
    tape.alignment = TextAnchor::RIGHT;
    const TapeScale scale = layoutTape(tape);
    const gfx::Region clip(gfx::RectF{0, 200, 1000, 400});
    rc.canvas.setTextRenderingHint(gfx::TextRenderingHint::SingleBitPerPixelGridFit);
    {
        // Inside the frame, x is measured from the tape edge and y from the value: y(260) = 400 -
        // 2 × 10 = 380, and x -10 lands at 170.
        MovingTapeFrame frame(rc.canvas, &clip, tape, scale, 250.0);
        EXPECT_EQ(rc.graphics->textRenderingHint(), gfx::TextRenderingHint::AntiAlias);
        // The current value on the centre line, 10 knots more 20 units higher.
        rc.canvas.drawLine(&pen, 0, frame.y(250), -10, frame.y(250));
        rc.canvas.drawLine(&pen, 0, frame.y(260), -10, frame.y(260));
    }
    rc.canvas.drawLine(&pen, 1, 2, 3, 4);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 3u);
    expectPoints(records[0].points, {{180, 400}, {170, 400}});
    expectPoints(records[1].points, {{180, 380}, {170, 380}});
    ASSERT_TRUE(records[0].clip.has_value());
    EXPECT_EQ(*records[0].clip, (gfx::RectF{0, 200, 1000, 400}));
    expectPoints(records[2].points, {{1, 2}, {3, 4}});
    EXPECT_FALSE(records[2].clip.has_value());
    // The frame forced AntiAlias text only for its own lifetime.
    EXPECT_EQ(rc.graphics->textRenderingHint(), gfx::TextRenderingHint::SingleBitPerPixelGridFit);
}

TEST(VisibleMarks, OnlyMarksMeetingTheVisiblePartAreVisited) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double from, to;
        int dir;
        double pitch;
        int64_t first, last;  // first > last: none
    } cases[] = {
        // Upwards from 350 to 170 every 30, reaching 15: 350 .. 170 all meet [100, 400].
        {350, 170, -1, 30, 0, 6},
        // Downwards from far above: only the marks from the window's top on.
        {-3e6, 500, 1, 2, 1500043, 1500207},
        {100, 500, 1, 2, 0, 157},
        {500, 100, 1, 2, 0, -1},   // starts beyond its end
        {100, 500, 1, 0, 0, -1},   // no spacing
        {100, 500, 1, -4, 0, -1},  // negative spacing
        {100, 500, 1, 1e-30, 0, -1},
        {100, 500, 1, std::nan(""), 0, -1},
        {100, inf, 1, 2, 0, -1},
        {1e7, 2e7, 1, 2, 0, -1},  // wholly below the window
    };
    for (const auto& c : cases) {
        // Each mark reaches 15 to either side of its position and counts only if it meets the band
        // 100..400. From -3e6 with pitch 2, mark 1500043 sits at 86 and reaches 101, and mark
        // 1500207 sits at 414 and reaches down to 399.
        const MarkSpan span = visibleMarks(c.from, c.to, c.dir, c.pitch, 15, 100, 400);
        if (c.first > c.last) {
            EXPECT_GT(span.first, span.last) << c.from << " " << c.pitch;
        } else {
            EXPECT_EQ(span.first, c.first) << c.from << " " << c.pitch;
            EXPECT_EQ(span.last, c.last) << c.from << " " << c.pitch;
        }
    }
}

}  // namespace
}  // namespace zentra
