/*
 * Collects the beeps the platform observer reports into a mutex-guarded list it shares with that
 * observer; take hands them out in batches.
 */
#include "simhost/beep_watch.h"

namespace simhost {

BeepWatch::BeepWatch() {
    // Any thread may beep: the list is guarded.
    platform::win32::setBeepObserver([heard = heard_](const platform::win32::BeepRecord& b) {
        std::lock_guard lock(heard->mutex);
        heard->beeps.push_back(b);
    });
}

// Clears the observer so later beeps no longer reach this watch.
BeepWatch::~BeepWatch() { platform::win32::setBeepObserver({}); }

std::vector<platform::win32::BeepRecord> BeepWatch::take() {
    std::lock_guard lock(heard_->mutex);
    std::vector<platform::win32::BeepRecord> out;
    out.swap(heard_->beeps);
    return out;
}

}  // namespace simhost
