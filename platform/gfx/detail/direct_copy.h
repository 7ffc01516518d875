#pragma once
// A whole image copied onto a host surface at whole-pixel offsets, pixel
// for pixel as cairo composes it (opaque source, nearest filter), without
// cairo: the gauge thread's back-buffer copy runs at memory speed.
#include "host/surface.h"

namespace platform::gfx::detail {

// Whether copyImageDirect handles this pair of formats.
bool directCopyFormats(host::PixelFormat image, host::PixelFormat target);

// Copies image to target with its top left at (x, y); the image must lie
// wholly inside the target and the formats be handled.
void copyImageDirect(const host::Surface& image, host::Surface& target, int x, int y);

}  // namespace platform::gfx::detail
