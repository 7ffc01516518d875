/*
 * RecordingCanvas ties a Canvas to the RecordingGraphics it derives from, so every canvas call is
 * kept as a record that tests fetch with take(). expectPoints compares a record's points with a
 * list, point by point, within a tolerance.
 */
#pragma once
// A canvas whose primitives are kept as records in device coordinates.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "tests/support/recording_graphics.h"
#include "zentra/draw/canvas.h"

namespace zentra::draw_test {

struct RecordingCanvas : test_support::RecordingGraphics {
    explicit RecordingCanvas(int width = 1000, int height = 1000)
        : RecordingGraphics(width, height) {
        // The base is built before the canvas member, so its graphics already exist when bound
        // here, and the base is destroyed after the canvas.
        canvas.setGraphics(graphics.get());
    }

    Canvas canvas;
};

inline void expectPoints(const std::vector<gfx::PointF>& actual,
                         std::initializer_list<gfx::PointF> expected, float tolerance = 1e-3f) {
    // The size is asserted first so that actual[i] cannot run past the end. Each coordinate is
    // then checked within the tolerance.
    ASSERT_EQ(actual.size(), expected.size());
    size_t i = 0;
    for (const gfx::PointF& e : expected) {
        EXPECT_NEAR(actual[i].x, e.x, tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].y, e.y, tolerance) << "point " << i;
        ++i;
    }
}

}  // namespace zentra::draw_test
