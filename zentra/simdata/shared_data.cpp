#include "zentra/simdata/shared_data.h"

namespace zentra {

namespace {

uint8_t* gSharedData = nullptr;

}  // namespace

uint8_t* getSharedData() { return gSharedData; }

void setSharedData(uint8_t* block) { gSharedData = block; }

}  // namespace zentra
