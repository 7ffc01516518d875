#pragma once
// The engine and alerting display; its instruments read section "EICAS".
#include "zentra/eicas/eicas_messages.h"
#include "zentra/frame/display_base.h"

namespace zentra {

class EicasDisplay : public DisplayBase {
  public:
    explicit EicasDisplay(host::GaugeHeader* header);

    // The AlertList and StatusList the alert board fills (gauge thread).
    EicasMessages& messages() { return messages_; }

  private:
    EicasMessages messages_;
};

}  // namespace zentra
