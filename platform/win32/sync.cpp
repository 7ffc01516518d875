#include "platform/win32/sync.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/win32/kernel_object.h"

namespace platform::win32 {
namespace {

// Shared with the running thread, which may outlive its handle.
struct ThreadState {
    std::condition_variable ended;
    bool done = false;
    uint32_t exitCode = 0;
    // While the thread is blocked in a wait: the signal it waits for.
    const bool* blockedOn = nullptr;
};

// One lock over every event's signal, every thread's end and every wait, as
// a kernel's dispatcher has: whether the threads we started are all idle is
// then one consistent question.
struct Dispatcher {
    std::mutex mutex;
    std::condition_variable becameIdle;
    std::vector<std::shared_ptr<ThreadState>> running;  // started, not ended
};

Dispatcher& dispatcher() {
    static auto* d = new Dispatcher;  // outlives every module's statics
    return *d;
}

// The state of the calling thread when createThread started it.
thread_local ThreadState* tCurrentThread = nullptr;

struct EventObject final : KernelObject {
    std::condition_variable changed;
    bool manualReset = false;
    bool signalled = false;
};

struct ThreadObject final : KernelObject {
    std::shared_ptr<ThreadState> state = std::make_shared<ThreadState>();
    std::thread thread;

    ~ThreadObject() override {
        if (!thread.joinable()) return;
        bool done;
        {
            std::lock_guard lock(dispatcher().mutex);
            done = state->done;
        }
        // An ended thread is joined; a running one is let go, as closing a
        // thread handle does not stop the thread.
        if (done) {
            thread.join();
        } else {
            thread.detach();
        }
    }
};

bool idle(const ThreadState& s) { return s.blockedOn != nullptr && !*s.blockedOn; }

// Waits on cv until ready() or the timeout; true when ready. The calling
// thread, when it is one of ours, counts as idle while it waits for a signal
// that is not there.
template <typename Ready>
bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t timeoutMs,
               const bool* signal, Ready ready) {
    ThreadState* self = tCurrentThread;
    if (self != nullptr && !ready() && timeoutMs != 0) {
        self->blockedOn = signal;
        dispatcher().becameIdle.notify_all();
    }
    bool got;
    if (timeoutMs == kInfinite) {
        cv.wait(lock, ready);
        got = true;
    } else {
        got = cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    if (self != nullptr) self->blockedOn = nullptr;
    return got;
}

void threadEnded(const std::shared_ptr<ThreadState>& state, uint32_t code) {
    Dispatcher& d = dispatcher();
    std::lock_guard lock(d.mutex);
    state->done = true;
    state->exitCode = code;
    std::erase(d.running, state);
    state->ended.notify_all();
    d.becameIdle.notify_all();
}

}  // namespace

Handle createEvent(bool manualReset, bool initiallySignalled) {
    auto* event = new EventObject;
    event->manualReset = manualReset;
    event->signalled = initiallySignalled;
    return event;
}

bool setEvent(Handle handle) {
    auto* event = objectAs<EventObject>(handle);
    if (event == nullptr) return false;
    std::lock_guard lock(dispatcher().mutex);
    event->signalled = true;
    if (event->manualReset) {
        event->changed.notify_all();
    } else {
        event->changed.notify_one();
    }
    return true;
}

bool resetEvent(Handle handle) {
    auto* event = objectAs<EventObject>(handle);
    if (event == nullptr) return false;
    std::lock_guard lock(dispatcher().mutex);
    event->signalled = false;
    return true;
}

Handle createThread(ThreadStart start, void* argument) {
    if (start == nullptr) {
        setLastError(kErrorInvalidParameter);
        return kInvalidHandle;
    }
    auto* object = new ThreadObject;
    Dispatcher& d = dispatcher();
    {
        // Busy from now on: a wait for idle threads waits for this one's
        // first wait.
        std::lock_guard lock(d.mutex);
        d.running.push_back(object->state);
    }
    try {
        object->thread = std::thread([state = object->state, start, argument] {
            tCurrentThread = state.get();
            threadEnded(state, start(argument));
        });
    } catch (const std::system_error&) {
        {
            std::lock_guard lock(d.mutex);
            std::erase(d.running, object->state);
        }
        closeHandle(object);
        setLastError(kErrorGeneric);
        return kInvalidHandle;
    }
    return object;
}

uint32_t waitForSingleObject(Handle handle, uint32_t timeoutMs) {
    KernelObject* object = liveObject(handle);
    if (auto* event = dynamic_cast<EventObject*>(object)) {
        std::unique_lock lock(dispatcher().mutex);
        if (!waitUntil(lock, event->changed, timeoutMs, &event->signalled,
                       [event] { return event->signalled; })) {
            return kWaitTimeout;
        }
        if (!event->manualReset) event->signalled = false;
        return kWaitObject0;
    }
    if (auto* thread = dynamic_cast<ThreadObject*>(object)) {
        const std::shared_ptr<ThreadState> state = thread->state;
        std::unique_lock lock(dispatcher().mutex);
        return waitUntil(lock, state->ended, timeoutMs, &state->done,
                         [&state] { return state->done; })
                   ? kWaitObject0
                   : kWaitTimeout;
    }
    setLastError(kErrorInvalidHandle);
    return kWaitFailed;
}

bool getExitCodeThread(Handle handle, uint32_t* exitCode) {
    auto* thread = objectAs<ThreadObject>(handle);
    if (thread == nullptr || exitCode == nullptr) return false;
    std::lock_guard lock(dispatcher().mutex);
    *exitCode = thread->state->done ? thread->state->exitCode : kStillActive;
    return true;
}

void waitForIdleThreads() {
    Dispatcher& d = dispatcher();
    ThreadState* self = tCurrentThread;
    std::unique_lock lock(d.mutex);
    d.becameIdle.wait(lock, [&d, self] {
        return std::all_of(d.running.begin(), d.running.end(),
                           [self](const auto& s) { return s.get() == self || idle(*s); });
    });
}

}  // namespace platform::win32
