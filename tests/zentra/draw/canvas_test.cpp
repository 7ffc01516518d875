/*
 * Checks the Canvas wrapper through a RecordingCanvas that logs each draw call with its
 * transformed points, clip, smoothing and colours. LogicalSpace maps the design space onto the
 * pixel size. A failing call leaves its status until clearStatus, and drawing goes on.
 * CanvasContainer restores transform, clip and smoothing when its scope ends.
 * applyRenderingQuality sets the smoothing mode and the text hint.
 */
#include "zentra/draw/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_canvas.h"
#include "zentra/draw/logical_space.h"
#include "zentra/draw/rendering_quality.h"
#include "zentra/draw/style_table.h"

namespace zentra {
namespace {

using draw_test::expectPoints;
using draw_test::RecordingCanvas;

// The design space here is 1000 by 1000 units. Its corner (1000, 1000) lands on pixel (500, 250),
// a scale of 0.5 across and 0.25 down.
TEST(LogicalSpace, StretchesTheDesignSpaceOverThePixels) {
    RecordingCanvas rc(500, 250);
    gfx::Pen pen{0xFFFFFFFF};
    LogicalSpace space;
    space.pixelWidth = 500;
    space.pixelHeight = 250;
    rc.canvas.translateTransform(7, 7);  // replaced, not composed
    EXPECT_EQ(space.apply(rc.canvas), gfx::Status::Ok);
    rc.canvas.drawLine(&pen, 0, 0, 1000, 1000);
    expectPoints(rc.take().at(0).points, {{0, 0}, {500, 250}});
}

TEST(LogicalSpace, UnusableSizesCountAsTheDefault) {
    // A zero, negative or NaN logical size counts as 1000. Width 0 gives 500 / 1000 = 0.5 and
    // height -3 gives 250 / 1000 = 0.25, while the later height of 500 gives 250 / 500 = 0.5.
    LogicalSpace space{0, -3, 500, 250};
    EXPECT_FLOAT_EQ(space.scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(space.scaleY(), 0.25f);
    space = LogicalSpace{NAN, 500, 500, 250};
    EXPECT_FLOAT_EQ(space.scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(space.scaleY(), 0.5f);
}

TEST(Canvas, FailuresAreKeptAndDrawingGoesOn) {
    RecordingCanvas rc;
    gfx::Pen pen{0xFFFFFFFF};
    StyleTable styles;
    // The style colour's low byte becomes the red channel, so 0x0000FF ends up in the brush as
    // opaque red 0xFFFF0000.
    styles.setStyle(0, StyleKind::Fill, 0x0000FF, 1.0f);
    styles.refreshStyles(1.0f);
    // A fill slot has no pen: outlining with it draws nothing.
    rc.canvas.drawRectangle(styles.pen(0), 0, 0, 10, 10);
    EXPECT_NE(rc.canvas.lastStatus(), gfx::Status::Ok);
    rc.canvas.fillRectangle(styles.brush(0), 0, 0, 10, 10);
    // Only the fill is recorded. The failed outline draws nothing and does not stop the next call.
    auto records = rc.take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, gfx::DrawKind::FillRectangle);
    EXPECT_EQ(records[0].brushColor, 0xFFFF0000u);
    EXPECT_NE(rc.canvas.lastStatus(), gfx::Status::Ok);  // kept until cleared
    rc.canvas.clearStatus();
    EXPECT_EQ(rc.canvas.lastStatus(), gfx::Status::Ok);

    Canvas none;
    // A Canvas with no graphics object behind it refuses every call with InvalidParameter and
    // keeps that status.
    EXPECT_EQ(none.drawLine(&pen, 0, 0, 1, 1), gfx::Status::InvalidParameter);
    EXPECT_EQ(none.lastStatus(), gfx::Status::InvalidParameter);
    EXPECT_EQ(none.setClip(nullptr), gfx::Status::InvalidParameter);
}

TEST(Canvas, ContainerRestoresTransformClipAndQuality) {
    RecordingCanvas rc;
    gfx::Pen pen{0xFFFFFFFF};
    rc.canvas.setSmoothingMode(gfx::SmoothingMode::Default);
    {
        // Everything set inside this scope is undone when frame ends, as the second line's points,
        // clip and smoothing show.
        CanvasContainer frame(rc.canvas);
        rc.canvas.translateTransform(100, 0);
        // The rotation applies to points before the translation, so (10, 0) turns to (0, 10) and
        // then moves to (100, 10).
        rc.canvas.rotateTransform(90);
        const gfx::Region clip(gfx::RectF{0, 0, 50, 50});
        rc.canvas.setClip(&clip);
        rc.canvas.setSmoothingMode(gfx::SmoothingMode::AntiAlias);
        rc.canvas.drawLine(&pen, 0, 0, 10, 0);
    }
    rc.canvas.drawLine(&pen, 0, 0, 10, 0);
    auto records = rc.take();
    ASSERT_EQ(records.size(), 2u);
    expectPoints(records[0].points, {{100, 0}, {100, 10}});
    EXPECT_TRUE(records[0].clip.has_value());
    EXPECT_EQ(records[0].smoothing, gfx::SmoothingMode::AntiAlias);
    expectPoints(records[1].points, {{0, 0}, {10, 0}});
    EXPECT_FALSE(records[1].clip.has_value());
    EXPECT_EQ(records[1].smoothing, gfx::SmoothingMode::Default);
}

TEST(RenderingQuality, SettingsAndForcedText) {
    using H = gfx::TextRenderingHint;
    const struct {
        bool antiAliasing;
        FontQuality quality;
        bool force;
        gfx::SmoothingMode smoothing;
        H hint;
    } cases[] = {
        {true, FontQuality::Default, false, gfx::SmoothingMode::AntiAlias, H::SystemDefault},
        {true, FontQuality::SingleBit, false, gfx::SmoothingMode::AntiAlias,
         H::SingleBitPerPixelGridFit},
        {false, FontQuality::Antialiased, false, gfx::SmoothingMode::Default, H::AntiAlias},
        {true, FontQuality::ClearType, false, gfx::SmoothingMode::AntiAlias, H::ClearTypeGridFit},
        {true, FontQuality::SingleBit, true, gfx::SmoothingMode::AntiAlias, H::AntiAlias},
        {false, FontQuality::Default, true, gfx::SmoothingMode::Default, H::AntiAlias},
    };
    RecordingCanvas rc;
    for (const auto& c : cases) {
        // Smoothing follows the anti-aliasing flag alone, and the text hint follows the font
        // quality. force sets the hint to AntiAlias whatever the quality.
        applyRenderingQuality(rc.canvas, RenderingQuality{c.antiAliasing, c.quality}, c.force);
        EXPECT_EQ(rc.graphics->smoothingMode(), c.smoothing);
        EXPECT_EQ(rc.graphics->textRenderingHint(), c.hint);
    }
}

}  // namespace
}  // namespace zentra
