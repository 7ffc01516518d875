#pragma once
// Colours and brushes as a cairo source.
#include "platform/gfx/brush.h"
#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/types.h"

namespace platform::gfx::detail {

void setColor(cairo_t* cr, Argb color);

// Call with the identity matrix in force, so that hatch patterns stay on the
// device pixel grid.
void setBrush(cairo_t* cr, const Brush& brush);

}  // namespace platform::gfx::detail
