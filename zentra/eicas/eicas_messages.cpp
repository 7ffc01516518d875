/*
 * Empties or snapshots the alert and status lists together, each through its own MessageList.
 */
#include "zentra/eicas/eicas_messages.h"

namespace zentra {

void EicasMessages::clear() {
    alerts_.clear();
    status_.clear();
}

void EicasMessages::copyTo(EicasMessagesCopy& copy) const {
    alerts_.copyTo(copy.alerts);
    status_.copyTo(copy.status);
}

}  // namespace zentra
