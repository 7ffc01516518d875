#pragma once
// Asserts a rectangle (a configured box) field by field, so a failure names
// the field that is off.
#include <gtest/gtest.h>

#include "platform/gfx/types.h"

namespace test_support {

inline void expectRect(const platform::gfx::RectF& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

}  // namespace test_support
