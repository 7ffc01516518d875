/*
 * Records every beep in a process-wide log under one mutex and passes each record to an optional
 * observer. Beeps can be read back as a copy or cleared.
 */
#include "platform/win32/beep.h"

#include <mutex>

namespace platform::win32 {
namespace {

struct BeepLog {
    std::mutex mutex;
    std::vector<BeepRecord> beeps;
    BeepObserver observer;
};

BeepLog& beepLog() {
    // The log is allocated once and never deleted, so it remains usable while statics are being
    // destroyed.
    static auto* log = new BeepLog;
    return *log;
}

}  // namespace

bool beep(uint32_t frequencyHz, uint32_t durationMs) {
    const BeepRecord record{frequencyHz, durationMs};
    BeepObserver observer;
    {
        std::lock_guard lock(beepLog().mutex);
        beepLog().beeps.push_back(record);
        // The observer is copied under the lock. A concurrent setBeepObserver cannot destroy the
        // copy while it runs.
        observer = beepLog().observer;
    }
    // Outside the lock: the observer may well look at the recorded beeps.
    if (observer) observer(record);
    return true;
}

std::vector<BeepRecord> recordedBeeps() {
    std::lock_guard lock(beepLog().mutex);
    // Returns a copy, so callers can read it after the lock is released.
    return beepLog().beeps;
}

void clearRecordedBeeps() {
    std::lock_guard lock(beepLog().mutex);
    beepLog().beeps.clear();
}

void setBeepObserver(BeepObserver observer) {
    std::lock_guard lock(beepLog().mutex);
    beepLog().observer = std::move(observer);
}

}  // namespace platform::win32
