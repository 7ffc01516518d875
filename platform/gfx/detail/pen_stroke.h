#pragma once
// How a pen strokes figures on cairo: width, caps, joins, dashes, and the
// filled arrow heads of anchor caps.
#include <vector>

#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/graphics_path.h"
#include "platform/gfx/pen.h"

namespace platform::gfx::detail {

// World-unit pens scale with the transform; pixel pens keep their width.
float penDeviceWidth(const Pen& pen, float scale);

// The world width cairo strokes with: at least one device pixel.
float strokeWidth(const Pen& pen, float scale);

// How far beyond a path's device bounds its stroke may reach.
float strokeMargin(float width, float scale);

// Strokes the figures in world units (source, matrix and smoothing already
// set). Anchor caps end open figures in a filled triangle four widths wide
// at its base, tip on the end point; the line stops at the base.
void strokeFigures(cairo_t* cr, const Pen& pen, std::vector<PathFigure> figures, float width);

}  // namespace platform::gfx::detail
