/*
 * Holds the process-wide fast-path switches as separate atomics, which setFastPaths writes and
 * fastPaths reads one field at a time.
 */
#include "platform/gfx/fast_paths.h"

#include <atomic>

namespace platform::gfx {

namespace {
// Read by every render thread's drawing calls: atomic.
std::atomic<bool> directCopyOn{true};
std::atomic<int> vectorBitsUpTo{512};
std::atomic<bool> directTransformOn{true};
std::atomic<bool> clipShapesOn{true};
}  // namespace

void setFastPaths(const FastPaths& paths) {
    directCopyOn.store(paths.directCopy);
    vectorBitsUpTo.store(paths.vectorBits);
    directTransformOn.store(paths.directTransform);
    clipShapesOn.store(paths.clipShapes);
}

FastPaths fastPaths() {
    FastPaths p;
    // Loads are relaxed and made field by field, so a reader racing setFastPaths may see some
    // switches old and some new.
    p.directCopy = directCopyOn.load(std::memory_order_relaxed);
    p.vectorBits = vectorBitsUpTo.load(std::memory_order_relaxed);
    p.directTransform = directTransformOn.load(std::memory_order_relaxed);
    p.clipShapes = clipShapesOn.load(std::memory_order_relaxed);
    return p;
}

}  // namespace platform::gfx
