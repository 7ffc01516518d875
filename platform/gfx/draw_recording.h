#pragma once
// Process-wide draw recording: when a file is set, every graphics object
// created afterwards also writes its primitives to it as JSON lines
// (docs/draw-recording.md). The host sets it up and stamps the lines with
// its frame and gauge; graphics objects attach themselves when made.
#include <cstdint>
#include <string>

#include "platform/gfx/status.h"

namespace platform::gfx {

class DrawObserver;

// Opens (truncates) the file; an empty path stops recording and closes it.
// GenericError when the file cannot be opened (recording is then off).
Status setDrawRecordingFile(const std::string& path);
// The observer that writes to the file, or null when recording is off.
DrawObserver* drawRecordingObserver();
// Writes buffered lines out.
void flushDrawRecording();

// Lines written from now on carry this frame and simulation time.
void setDrawRecordingFrame(int64_t frame, double time);
// The gauge whose code runs now (empty: none); graphics objects made from
// now on carry its name.
void setDrawRecordingGauge(const std::string& name);
// For a graphics object being made: drawRecordingObserver(), and the gauge
// named now is kept as the maker of graphics object `source`.
DrawObserver* attachDrawRecording(uint32_t source);

}  // namespace platform::gfx
