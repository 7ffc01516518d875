#pragma once
// The shared data block another module of the aircraft publishes: the
// MainState binds it, the displays read and write their fields in it.
#include <cstdint>

namespace zentra {

// The bound block, or null while there is none.
uint8_t* getSharedData();
// MainState only: the block it found, or null when it ends.
void setSharedData(uint8_t* block);

}  // namespace zentra
