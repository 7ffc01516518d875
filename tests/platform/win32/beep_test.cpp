/*
 * Checks the beep recorder: each beep is kept as a frequency and duration record in call order,
 * the list can be cleared, beeps from several threads are all kept, and an observer is called for
 * each beep once it is stored. Each test clears first, since the list outlives a test.
 */
#include "platform/win32/beep.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace pw = platform::win32;

TEST(Beep, IsRecordedInOrderAndCleared) {
    pw::clearRecordedBeeps();
    EXPECT_TRUE(pw::beep(440, 300));
    EXPECT_TRUE(pw::beep(880, 10));
    EXPECT_EQ(pw::recordedBeeps(), (std::vector<pw::BeepRecord>{{440, 300}, {880, 10}}));
    pw::clearRecordedBeeps();
    EXPECT_TRUE(pw::recordedBeeps().empty());
}

TEST(Beep, KeepsEveryBeepFromManyThreads) {
    pw::clearRecordedBeeps();
    std::vector<std::thread> threads;
    for (uint32_t t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) pw::beep(100 + t, 1);
        });
    }
    for (auto& t : threads) t.join();
    // Four threads of 100 beeps each give 400 records; any beep lost between threads would show as
    // fewer.
    EXPECT_EQ(pw::recordedBeeps().size(), 400u);
}

TEST(Beep, ObserverSeesEachBeepAfterItIsRecordedUntilRemoved) {
    pw::clearRecordedBeeps();
    std::vector<pw::BeepRecord> seen;
    size_t recordedWhenSeen = 0;
    pw::setBeepObserver([&](const pw::BeepRecord& b) {
        seen.push_back(b);
        recordedWhenSeen = pw::recordedBeeps().size();  // no lock held: no deadlock
    });
    pw::beep(440, 300);
    // A count of 1 means the observer ran after the record was appended.
    EXPECT_EQ(recordedWhenSeen, 1u);
    pw::setBeepObserver({});
    pw::beep(880, 10);
    EXPECT_EQ(seen, (std::vector<pw::BeepRecord>{{440, 300}}));
    EXPECT_EQ(pw::recordedBeeps().size(), 2u);
}
