#pragma once
// The data-sampling gauge's object: graphics start-up, the shared data block
// and the alert board. One per module, while the MainGauge is connected.
#include <cstdint>

#include "host/shared_data.h"
#include "zentra/simdata/alert_board.h"

namespace zentra {

class MainState {
  public:
    MainState();   // starts the graphics layer
    ~MainState();  // lets the shared data block go, shuts the graphics down
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

    // Looks the shared data block up until the host has it; the displays
    // find it through getSharedData.
    void bindSharedData();
    AlertBoard& alertBoard() { return alertBoard_; }

  private:
    uintptr_t graphicsToken_ = 0;
    AlertBoard alertBoard_;
};

// The live MainState, or null.
MainState* getMainState();

// Gauge thread, dispatch only: the first connect makes the live MainState,
// the last disconnect ends it.
void startMainState();
void endMainState();

}  // namespace zentra
