#pragma once
// One EICAS message list (the AlertList or the StatusList): up to 50 alert
// records, level 1 first, in the order shown within a level.
//
// The gauge thread changes the list; the render thread draws a MessageListCopy
// taken in paint, which holds the texts themselves, so it never reads a record
// the alert board may be rewriting or has let go.
#include <array>

#include "zentra/simdata/alert_board.h"

namespace zentra {

constexpr int kMessageListSize = 50;

struct MessageLine {
    int level = 0;
    wchar_t text[kAlertTextSize] = {};
};

struct MessageListCopy {
    int count = 0;  // lines[0, count) are the list, in order
    std::array<MessageLine, kMessageListSize> lines{};
};

class MessageList {
  public:
    // Inserts the record after every record of its level or a smaller one and
    // sets its shown flag. A record pushed off the end of a full list, or one
    // that finds no room, has its shown flag cleared: the board offers it
    // again, and it comes back once room is made. Showing a record already on
    // the list changes nothing.
    void show(AlertRecord& record);
    // Removes the record, if listed, and clears its shown flag.
    void hide(AlertRecord& record);
    // Empties the list without touching the records (they may be gone).
    void clear();

    int count() const { return count_; }
    const AlertRecord& at(int index) const { return *slots_[index]; }

    // Fills copy with the listed lines; lines past count are left as they were.
    void copyTo(MessageListCopy& copy) const;

  private:
    int find(const AlertRecord& record) const;

    std::array<AlertRecord*, kMessageListSize> slots_{};
    int count_ = 0;
};

}  // namespace zentra
