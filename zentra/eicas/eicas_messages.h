#pragma once
// The EICAS's AlertList and StatusList, as the alert board fills them
// (gauge thread), and the copy of both the render thread draws from.
#include "zentra/eicas/message_list.h"
#include "zentra/simdata/alert_lists.h"

namespace zentra {

struct EicasMessagesCopy {
    MessageListCopy alerts;
    MessageListCopy status;
};

class EicasMessages final : public AlertLists {
  public:
    void showAlert(AlertRecord& record) override { alerts_.show(record); }
    void hideAlert(AlertRecord& record) override { alerts_.hide(record); }
    void showStatus(AlertRecord& record) override { status_.show(record); }
    void hideStatus(AlertRecord& record) override { status_.hide(record); }

    const MessageList& alertList() const { return alerts_; }
    const MessageList& statusList() const { return status_; }

    // Empties both lists when the alert board that owns the records goes.
    void clear();
    // Gauge thread, in paint: what the next render draws.
    void copyTo(EicasMessagesCopy& copy) const;

  private:
    MessageList alerts_;
    MessageList status_;
};

}  // namespace zentra
