#pragma once
// The message lists the alert board posts to. The EICAS implements them; the
// module shell hands them to evaluateAlerts while an EICAS exists.
#include "zentra/simdata/alert_board.h"

namespace zentra {

class AlertLists {
  public:
    // Each sets or clears the record's shown flag; a show that finds no room
    // leaves it clear, so the board offers the record again next frame.
    virtual void showAlert(AlertRecord& record) = 0;
    virtual void hideAlert(AlertRecord& record) = 0;
    virtual void showStatus(AlertRecord& record) = 0;
    virtual void hideStatus(AlertRecord& record) = 0;

  protected:
    ~AlertLists() = default;
};

}  // namespace zentra
