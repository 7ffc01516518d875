#include "zentra/eicas/message_list.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace zentra {
namespace {

// Records numbered by their position, so a list reads back as their numbers.
class MessageListTest : public ::testing::Test {
  protected:
    MessageListTest() : records_(60) {
        for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
            std::swprintf(records_[i].text, kAlertTextSize, L"R%d", i);
        }
    }

    AlertRecord& record(int index, int level) {
        records_[index].level = level;
        return records_[index];
    }

    std::vector<int> numbers() const {
        std::vector<int> out;
        for (int i = 0; i < list_.count(); ++i) out.push_back(indexOf(list_.at(i)));
        return out;
    }

    int indexOf(const AlertRecord& r) const { return static_cast<int>(&r - records_.data()); }

    void fill(int level) {
        for (int i = 0; i < kMessageListSize; ++i) list_.show(record(i, level));
    }

    std::vector<AlertRecord> records_;
    MessageList list_;
};

TEST_F(MessageListTest, OrdersByLevelThenByShowingOrder) {
    list_.show(record(0, 3));
    list_.show(record(1, 1));
    list_.show(record(2, 2));
    list_.show(record(3, 1));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 2, 0}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(records_[i].shown) << i;

    list_.hide(records_[3]);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(records_[3].shown);
    list_.show(record(3, 1));  // shown again: last of its level
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(MessageListTest, HidingAnUnlistedRecordOnlyClearsItsFlag) {
    list_.show(record(0, 2));
    records_[5].shown = true;
    list_.hide(records_[5]);
    EXPECT_FALSE(records_[5].shown);
    EXPECT_EQ(numbers(), (std::vector<int>{0}));
}

TEST_F(MessageListTest, ShowingAListedRecordAgainKeepsOneEntry) {
    list_.show(record(0, 2));
    list_.show(record(1, 2));
    list_.show(records_[0]);
    EXPECT_EQ(numbers(), (std::vector<int>{0, 1}));
    list_.hide(records_[0]);
    EXPECT_EQ(numbers(), (std::vector<int>{1}));
}

// A record that finds no room, or is pushed off the end, is not counted as
// shown: the board offers it again and it returns once room is made.
TEST_F(MessageListTest, FiftyFirstRecordOfLowerRankWaitsForRoom) {
    fill(1);
    AlertRecord& late = record(50, 3);
    list_.show(late);
    EXPECT_EQ(list_.count(), kMessageListSize);
    EXPECT_FALSE(late.shown);
    EXPECT_EQ(numbers().back(), 49);

    list_.hide(records_[7]);
    list_.show(late);  // the board's next offer
    EXPECT_TRUE(late.shown);
    EXPECT_EQ(numbers().back(), 50);
}

TEST_F(MessageListTest, FiftyFirstRecordOfHigherRankPushesTheLastOff) {
    fill(3);
    AlertRecord& urgent = record(50, 1);
    list_.show(urgent);
    EXPECT_EQ(list_.count(), kMessageListSize);
    EXPECT_EQ(numbers().front(), 50);
    EXPECT_EQ(numbers().back(), 48);
    EXPECT_TRUE(urgent.shown);
    EXPECT_FALSE(records_[49].shown);

    list_.show(records_[49]);  // still no room: it keeps waiting
    EXPECT_FALSE(records_[49].shown);
    list_.hide(urgent);
    list_.show(records_[49]);
    EXPECT_TRUE(records_[49].shown);
    EXPECT_EQ(numbers().back(), 49);
}

TEST_F(MessageListTest, CopyHoldsTextsAndLevelsOfTheListedRecords) {
    list_.show(record(4, 2));
    list_.show(record(9, 1));
    MessageListCopy copy;
    list_.copyTo(copy);
    std::wcscpy(records_[9].text, L"CHANGED");  // the copy does not follow the record
    ASSERT_EQ(copy.count, 2);
    EXPECT_EQ(std::wstring(copy.lines[0].text), L"R9");
    EXPECT_EQ(copy.lines[0].level, 1);
    EXPECT_EQ(std::wstring(copy.lines[1].text), L"R4");
    EXPECT_EQ(copy.lines[1].level, 2);

    list_.clear();
    list_.copyTo(copy);
    EXPECT_EQ(copy.count, 0);
    EXPECT_TRUE(records_[4].shown);  // clear leaves the records alone
}

}  // namespace
}  // namespace zentra
