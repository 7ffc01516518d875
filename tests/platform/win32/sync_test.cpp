/*
 * Tests the Win32-style events and threads: manual- and auto-reset events, timed waits, exit
 * codes, closing a running thread's handle, and waitForIdleThreads. That call returns once each
 * other created thread is blocked in a wait or has ended. A thread function takes one void pointer
 * and returns a uint32_t exit code, so tests pass a small struct or a handle through it.
 */
#include "platform/win32/sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace pw = platform::win32;

namespace {

struct Waiter {
    pw::Handle event;
    std::atomic<int>* woken;
};

// Returns 7 only after a successful wait, so the exit code tells a woken thread from one whose
// wait failed (1).
uint32_t waitOnce(void* arg) {
    auto* w = static_cast<Waiter*>(arg);
    if (pw::waitForSingleObject(w->event, pw::kInfinite) != pw::kWaitObject0) return 1;
    w->woken->fetch_add(1);
    return 7;
}

TEST(Events, ManualResetReleasesEveryWaiterAndStaysSignalled) {
    // As the two event tests use it, the first argument picks manual reset and the second the
    // initial signalled state.
    pw::Handle event = pw::createEvent(true, false);
    std::atomic<int> woken{0};
    Waiter w{event, &woken};
    pw::Handle threads[3];
    for (auto& t : threads) t = pw::createThread(waitOnce, &w);
    // The 20 ms timeout shows the event starts clear while three threads wait on it.
    EXPECT_EQ(pw::waitForSingleObject(event, 20), pw::kWaitTimeout);
    ASSERT_TRUE(pw::setEvent(event));
    for (auto& t : threads) {
        EXPECT_EQ(pw::waitForSingleObject(t, pw::kInfinite), pw::kWaitObject0);
        uint32_t code = 0;
        EXPECT_TRUE(pw::getExitCodeThread(t, &code));
        EXPECT_EQ(code, 7u);
        pw::closeHandle(t);
    }
    EXPECT_EQ(woken.load(), 3);
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitObject0);  // still signalled
    ASSERT_TRUE(pw::resetEvent(event));
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitTimeout);
    pw::closeHandle(event);
}

TEST(Events, AutoResetReleasesOneWaitAtATime) {
    pw::Handle event = pw::createEvent(false, true);
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitObject0);
    EXPECT_EQ(pw::waitForSingleObject(event, 10), pw::kWaitTimeout);  // cleared by the wait
    pw::setEvent(event);
    // Two sets before any wait release just one wait.
    pw::setEvent(event);  // signals do not count up
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitObject0);
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitTimeout);
    pw::closeHandle(event);
}

uint32_t waitThenReturn(void* arg) {
    pw::waitForSingleObject(static_cast<pw::Handle>(arg), pw::kInfinite);
    return 3;
}

TEST(Threads, ExitCodeAndWaitFollowTheThread) {
    pw::Handle go = pw::createEvent(true, false);
    pw::Handle thread = pw::createThread(waitThenReturn, go);
    ASSERT_NE(thread, pw::kInvalidHandle);
    uint32_t code = 0;
    EXPECT_TRUE(pw::getExitCodeThread(thread, &code));
    // Until the thread ends, getExitCodeThread succeeds and reports kStillActive.
    EXPECT_EQ(code, pw::kStillActive);
    EXPECT_EQ(pw::waitForSingleObject(thread, 10), pw::kWaitTimeout);
    pw::setEvent(go);
    EXPECT_EQ(pw::waitForSingleObject(thread, pw::kInfinite), pw::kWaitObject0);
    EXPECT_TRUE(pw::getExitCodeThread(thread, &code));
    EXPECT_EQ(code, 3u);
    EXPECT_TRUE(pw::closeHandle(thread));
    pw::closeHandle(go);
}

TEST(Threads, BadHandlesFailCleanly) {
    EXPECT_EQ(pw::createThread(nullptr, nullptr), pw::kInvalidHandle);
    pw::Handle event = pw::createEvent(true, true);
    pw::closeHandle(event);
    // Waiting on a closed handle fails at once rather than blocking.
    EXPECT_EQ(pw::waitForSingleObject(event, 0), pw::kWaitFailed);
    EXPECT_FALSE(pw::setEvent(event));
    EXPECT_EQ(pw::waitForSingleObject(nullptr, 0), pw::kWaitFailed);
    uint32_t code;
    EXPECT_FALSE(pw::getExitCodeThread(nullptr, &code));
}

}  // namespace

namespace {

struct Released {
    pw::Handle go;
    std::atomic<bool> done{false};
};

uint32_t finishLater(void* arg) {
    auto* r = static_cast<Released*>(arg);
    pw::waitForSingleObject(r->go, pw::kInfinite);
    r->done = true;
    return 0;
}

TEST(Threads, ClosingTheHandleLetsARunningThreadFinish) {
    Released r{pw::createEvent(true, false)};
    pw::Handle thread = pw::createThread(finishLater, &r);
    ASSERT_NE(thread, pw::kInvalidHandle);
    EXPECT_TRUE(pw::closeHandle(thread));  // the thread goes on without its handle
    // The closed handle is refused although its thread still runs.
    EXPECT_EQ(pw::waitForSingleObject(thread, 0), pw::kWaitFailed);
    pw::setEvent(r.go);
    while (!r.done) std::this_thread::yield();
    pw::closeHandle(r.go);
}

}  // namespace

namespace {

// A worker that does a slow piece of work each time it is woken.
struct Worker {
    pw::Handle wake = pw::createEvent(false, false);
    std::atomic<bool> stop{false};
    int rounds = 0;  // plain: only the wait for idle threads orders it
};

uint32_t workWhenWoken(void* arg) {
    auto* w = static_cast<Worker*>(arg);
    // The wake event resets itself, so each set runs one round. stop is checked after waking, so
    // one last set ends the loop.
    while (pw::waitForSingleObject(w->wake, pw::kInfinite) == pw::kWaitObject0 && !w->stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        ++w->rounds;
    }
    return 0;
}

TEST(IdleThreads, TheWaitReturnsOnceAWokenThreadIsBlockedAgain) {
    Worker w;
    pw::Handle thread = pw::createThread(workWhenWoken, &w);
    ASSERT_NE(thread, pw::kInvalidHandle);
    for (int round = 1; round <= 3; ++round) {
        // Signalled but not yet running counts as busy too.
        pw::setEvent(w.wake);
        // Because a signalled but not yet running thread counts as busy, this returns only after
        // the round, and rounds equals round.
        pw::waitForIdleThreads();
        EXPECT_EQ(w.rounds, round);
    }
    w.stop = true;
    pw::setEvent(w.wake);
    EXPECT_EQ(pw::waitForSingleObject(thread, pw::kInfinite), pw::kWaitObject0);
    pw::closeHandle(thread);
    pw::closeHandle(w.wake);
}

struct Chain {
    pw::Handle never = pw::createEvent(true, false);
    pw::Handle inner = pw::kInvalidHandle;
    std::atomic<int> started{0};
};

uint32_t waitLong(void* arg) {
    auto* c = static_cast<Chain*>(arg);
    ++c->started;
    // The wait result becomes the exit code.
    return pw::waitForSingleObject(c->never, 60000);  // a timed wait is blocked too
}

uint32_t waitForInner(void* arg) {
    auto* c = static_cast<Chain*>(arg);
    ++c->started;
    pw::waitForIdleThreads();  // never waits for the caller itself
    return pw::waitForSingleObject(c->inner, pw::kInfinite);
}

uint32_t endAtOnce(void* arg) {
    ++static_cast<Chain*>(arg)->started;
    return 0;
}

TEST(IdleThreads, EndedThreadsAndThreadsWaitingOnRunningOnesAreIdle) {
    Chain c;
    c.inner = pw::createThread(waitLong, &c);
    pw::Handle outer = pw::createThread(waitForInner, &c);
    pw::Handle ended = pw::createThread(endAtOnce, &c);
    // Returns with inner in a timed wait, outer blocked on inner, and ended finished; each has
    // raised started by then.
    pw::waitForIdleThreads();
    EXPECT_EQ(c.started.load(), 3);
    uint32_t code = 0;
    EXPECT_TRUE(pw::getExitCodeThread(outer, &code));
    EXPECT_EQ(code, pw::kStillActive);
    // Setting never lets inner end, which ends outer's wait on it.
    pw::setEvent(c.never);
    EXPECT_EQ(pw::waitForSingleObject(outer, pw::kInfinite), pw::kWaitObject0);
    for (pw::Handle h : {c.inner, outer, ended, c.never}) pw::closeHandle(h);
}

}  // namespace
