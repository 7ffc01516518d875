#pragma once
// A thread of its own that runs jobs one at a time in the order they were
// given, with at most `capacity` waiting: the giver waits when it is that
// far ahead, so a slow job holds the giver back instead of filling memory.
// A job that throws stops the worker; its exception comes back to the giver
// at the next post() or wait(), and the jobs after it are dropped.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace simhost {

class OrderedWorker {
  public:
    explicit OrderedWorker(size_t capacity);
    // Drops the waiting jobs, lets the running one end and joins the thread.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    // Rethrows a failed job's exception instead of taking the job.
    void post(std::function<void()> job);
    // Returns when every job given has run; rethrows a failed job's exception.
    void wait();

  private:
    void run();
    void rethrowFailure();  // with the lock held

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    size_t capacity_;
    bool running_ = false;  // a job taken off the queue has not ended
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: it starts once the rest is set up
};

}  // namespace simhost
