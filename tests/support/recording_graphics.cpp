/*
 * One creation call fills both the recorder and the graphics pointer. The constructor throws,
 * naming the size asked for, unless that call reports Ok.
 */
#include "tests/support/recording_graphics.h"

#include <stdexcept>
#include <string>

namespace test_support {

namespace gfx = platform::gfx;

RecordingGraphics::RecordingGraphics(int width, int height) {
    if (gfx::Graphics::createRecording(width, height, &recorder, &graphics) != gfx::Status::Ok) {
        throw std::runtime_error("no recording graphics of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

}  // namespace test_support
