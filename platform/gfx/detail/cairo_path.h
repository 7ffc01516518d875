#pragma once
// Our transforms, figures and region shapes handed to a cairo context.
#include <vector>

#include "platform/gfx/detail/cairo_ptr.h"
#include "platform/gfx/detail/region_node.h"
#include "platform/gfx/graphics_path.h"
#include "platform/gfx/matrix.h"

namespace platform::gfx::detail {

cairo_matrix_t toCairo(const Matrix& m);

// Appends the figures to the current path (Bezier runs as curves).
void addFigures(cairo_t* cr, const std::vector<PathFigure>& figures);

// Appends a rectangle or path leaf and sets the fill rule it is filled by.
void addRegionPath(cairo_t* cr, const RegionNode& leaf);

}  // namespace platform::gfx::detail
