// The thread the video encodes on: jobs run in the order given, a failing
// job's exception reaches the giver and stops what follows, and ending the
// worker early drops what waits without running it.
#include "simhost/ordered_worker.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <vector>

namespace simhost {
namespace {

TEST(OrderedWorker, RunsEveryJobInTheOrderGivenBeyondItsCapacity) {
    std::vector<int> ran;  // touched by the worker only, read after wait()
    OrderedWorker worker(2);
    for (int i = 0; i < 100; ++i) worker.post([&ran, i] { ran.push_back(i); });
    worker.wait();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    // It goes on taking jobs after a wait.
    worker.post([&ran] { ran.push_back(100); });
    worker.wait();
    EXPECT_EQ(ran.back(), 100);
}

TEST(OrderedWorker, AFailingJobStopsTheRestAndItsErrorReachesTheGiver) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    int after = 0;
    OrderedWorker worker(4);
    worker.post([open] {
        open.wait();
        throw std::runtime_error("cannot encode");
    });
    worker.post([&after] { ++after; });  // waits behind the failing job
    gate.set_value();
    EXPECT_THROW(
        {
            try {
                worker.wait();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "cannot encode");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(worker.post([&after] { ++after; }), std::runtime_error);
    EXPECT_THROW(worker.wait(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// Opens a gate when the last copy of the job holding it goes.
class OpensWhenDropped {
  public:
    explicit OpensWhenDropped(std::promise<void>& gate) : gate_(gate) {}
    ~OpensWhenDropped() { gate_.set_value(); }
    OpensWhenDropped(const OpensWhenDropped&) = delete;
    OpensWhenDropped& operator=(const OpensWhenDropped&) = delete;

  private:
    std::promise<void>& gate_;
};

TEST(OrderedWorker, EndingItDropsTheWaitingJobsAndJoins) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    int ran = 0;
    {
        OrderedWorker worker(4);
        worker.post([open] { open.wait(); });
        // The first job holds the worker until this one is dropped unrun.
        auto opener = std::make_shared<OpensWhenDropped>(gate);
        worker.post([opener, &ran] { ++ran; });
        opener.reset();
        worker.post([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace simhost
