#pragma once
// The dispatch makes spy displays in place of the built-in ones.
#include <memory>

#include "tests/zentra/frame/spy_display.h"
#include "zentra/module/dispatch.h"

namespace zentra::module_test {

inline std::unique_ptr<DisplayBase> spyFactory(DisplayType type, host::GaugeHeader* header) {
    return std::make_unique<frame_test::SpyDisplay>(header, type);
}

}  // namespace zentra::module_test
