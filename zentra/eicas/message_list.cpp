/*
 * Keeps an ordered array of pointers to alert records, not the records themselves. show and hide
 * keep slots_[0, count_) dense and sorted by level, and each record's shown flag tracks whether it
 * is on the list. copyTo then copies the texts out for drawing.
 */
#include "zentra/eicas/message_list.h"

#include <cwchar>

namespace zentra {

int MessageList::find(const AlertRecord& record) const {
    for (int i = 0; i < count_; ++i) {
        if (slots_[i] == &record) return i;
    }
    return -1;
}

void MessageList::show(AlertRecord& record) {
    if (find(record) >= 0) {
        record.shown = true;
        return;
    }
    int at = 0;
    while (at < count_ && slots_[at]->level <= record.level) ++at;
    if (at == kMessageListSize) {
        // Full of records that rank before it: it waits for room.
        record.shown = false;
        return;
    }
    if (count_ == kMessageListSize) {
        slots_[count_ - 1]->shown = false;  // pushed off; offered again later
        --count_;
    }
    // After any eviction above, count_ is below the size, so slots_[count_] is in range for the
    // shift.
    for (int i = count_; i > at; --i) slots_[i] = slots_[i - 1];
    slots_[at] = &record;
    ++count_;
    record.shown = true;
}

void MessageList::hide(AlertRecord& record) {
    const int at = find(record);
    if (at >= 0) {
        for (int i = at; i + 1 < count_; ++i) slots_[i] = slots_[i + 1];
        slots_[--count_] = nullptr;
    }
    record.shown = false;
}

void MessageList::clear() {
    slots_.fill(nullptr);
    count_ = 0;
}

void MessageList::copyTo(MessageListCopy& copy) const {
    copy.count = count_;
    for (int i = 0; i < count_; ++i) {
        copy.lines[i].level = slots_[i]->level;
        std::wmemcpy(copy.lines[i].text, slots_[i]->text, kAlertTextSize);
    }
}

}  // namespace zentra
