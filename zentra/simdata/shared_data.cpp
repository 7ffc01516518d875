/*
 * Holds the bound shared data block pointer, which stays null until setSharedData stores one.
 */
#include "zentra/simdata/shared_data.h"

namespace zentra {

namespace {

host::SharedData* gSharedData = nullptr;

}  // namespace

host::SharedData* getSharedData() { return gSharedData; }

void setSharedData(host::SharedData* block) { gSharedData = block; }

}  // namespace zentra
