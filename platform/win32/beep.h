#pragma once
// The system beep. There is no sound card offline: every beep is recorded
// so the host and the tests can see it, and the host may watch for them.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::win32 {

struct BeepRecord {
    uint32_t frequencyHz = 0;
    uint32_t durationMs = 0;
    bool operator==(const BeepRecord&) const = default;
};

// Gets every beep after it is recorded, on the thread that beeped.
using BeepObserver = std::function<void(const BeepRecord&)>;

bool beep(uint32_t frequencyHz, uint32_t durationMs);
std::vector<BeepRecord> recordedBeeps();
void clearRecordedBeeps();
// Replaces the observer; an empty one stops watching.
void setBeepObserver(BeepObserver observer);

}  // namespace platform::win32
