#pragma once
// Hears the beeps the modules make through platform/ while it lives; the
// simulator takes them after each call into a gauge, so the gauge that beeped
// is known.
#include <memory>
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
    struct Heard {
        std::mutex mutex;
        std::vector<platform::win32::BeepRecord> beeps;
    };
    // Shared with the observer: a beep already on its way on another thread
    // when the watch ends still has somewhere to go.
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace simhost
