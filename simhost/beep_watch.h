#pragma once
// Hears the beeps the modules make through platform/ while it lives; the
// simulator takes them after each call into a gauge, so the gauge that beeped
// is known.
#include <mutex>
#include <vector>

#include "platform/win32/beep.h"

namespace simhost {

class BeepWatch {
  public:
    BeepWatch();
    ~BeepWatch();
    BeepWatch(const BeepWatch&) = delete;
    BeepWatch& operator=(const BeepWatch&) = delete;

    // The beeps heard since the last call, in order.
    std::vector<platform::win32::BeepRecord> take();

  private:
    std::mutex mutex_;
    std::vector<platform::win32::BeepRecord> heard_;
};

}  // namespace simhost
