#include "zentra/module/main_state.h"

#include <memory>
#include <new>

#include "platform/gfx/startup.h"
#include "zentra/simdata/host_reader.h"
#include "zentra/simdata/shared_data.h"

namespace zentra {

namespace {

std::unique_ptr<MainState> gMainState;

}  // namespace

MainState::MainState() { platform::gfx::startup(&graphicsToken_, 1); }

MainState::~MainState() {
    setSharedData(nullptr);
    platform::gfx::shutdown(graphicsToken_);
}

void MainState::bindSharedData() {
    if (getSharedData() == nullptr) {
        setSharedData(static_cast<host::SharedData*>(findNamedValue(host::kSharedDataName)));
    }
}

MainState* getMainState() { return gMainState.get(); }

// No exception may leave a gauge callback: without memory there is no MainState.
void startMainState() { gMainState.reset(new (std::nothrow) MainState()); }

// reset clears the pointer before the destructor runs: getMainState is null
// while the graphics shut down.
void endMainState() { gMainState.reset(); }

}  // namespace zentra
