#pragma once
// A graphics object without pixels whose primitives are kept, in device
// coordinates, by a recorder.
#include <memory>
#include <vector>

#include "platform/gfx/draw_record.h"
#include "platform/gfx/graphics.h"

namespace test_support {

struct RecordingGraphics {
    // Throws std::runtime_error when the graphics cannot be made.
    RecordingGraphics(int width, int height);
    std::vector<platform::gfx::DrawRecord> take() { return recorder.take(); }

    platform::gfx::DrawRecorder recorder;
    std::unique_ptr<platform::gfx::Graphics> graphics;
};

}  // namespace test_support
