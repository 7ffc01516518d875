/*
 * Runs posted jobs on one background thread, in order. post() and wait() block on the one
 * condition variable until there is room, the queue has drained, or a job failed. run() takes each
 * job off the front under the mutex but calls it with the lock released. Every state change
 * notifies all waiters, because givers and the worker all wait on the same variable.
 */
#include "simhost/ordered_worker.h"

#include <algorithm>

namespace simhost {

// A capacity of 0 is raised to 1, so post() can always get a job in.
OrderedWorker::OrderedWorker(size_t capacity)
    : capacity_(std::max<size_t>(capacity, 1)), thread_([this] { run(); }) {}

OrderedWorker::~OrderedWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void OrderedWorker::rethrowFailure() {
    if (failure_) std::rethrow_exception(failure_);
}

void OrderedWorker::post(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || jobs_.size() < capacity_; });
    rethrowFailure();
    jobs_.push_back(std::move(job));
    lock.unlock();
    changed_.notify_all();
}

void OrderedWorker::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || (jobs_.empty() && !running_); });
    rethrowFailure();
}

void OrderedWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        // Wakes a giver blocked in post() now that a slot has been freed.
        changed_.notify_all();
        std::exception_ptr failed;
        try {
            job();
        } catch (...) {
            failed = std::current_exception();
        }
        // The job's captures go before the giver hears it is done.
        job = nullptr;
        lock.lock();
        running_ = false;
        if (failed) {
            failure_ = failed;
            jobs_.clear();
        }
        changed_.notify_all();
        if (failed) {
            // Nothing more runs; the thread waits to be joined.
            changed_.wait(lock, [this] { return stopping_; });
            return;
        }
    }
}

}  // namespace simhost
