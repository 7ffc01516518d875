#include "simhost/beep_watch.h"

namespace simhost {

BeepWatch::BeepWatch() {
    // Any thread may beep: the list is guarded.
    platform::win32::setBeepObserver([this](const platform::win32::BeepRecord& b) {
        std::lock_guard lock(mutex_);
        heard_.push_back(b);
    });
}

BeepWatch::~BeepWatch() { platform::win32::setBeepObserver({}); }

std::vector<platform::win32::BeepRecord> BeepWatch::take() {
    std::lock_guard lock(mutex_);
    std::vector<platform::win32::BeepRecord> out;
    out.swap(heard_);
    return out;
}

}  // namespace simhost
