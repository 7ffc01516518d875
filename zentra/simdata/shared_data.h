#pragma once
// The shared data block another module of the aircraft publishes: the
// MainState binds it, the displays read and write their fields in it.
#include "host/shared_data.h"

namespace zentra {

// The bound block, or null while there is none.
host::SharedData* getSharedData();
// MainState only: the block it found, or null when it ends.
void setSharedData(host::SharedData* block);

}  // namespace zentra
