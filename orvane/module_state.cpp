/*
 * Hands out the one ModuleState, built on first call and kept after.
 */
#include "orvane/module_state.h"

namespace orvane {

ModuleState& moduleState() {
    static ModuleState state;
    return state;
}

}  // namespace orvane
