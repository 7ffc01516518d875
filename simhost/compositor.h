#pragma once
// Composes a window's picture: its background bitmap or colour, then every gauge in
// panel order with its elements in tree order, each kind drawn as
// docs/elements.md describes, scaled with the gauge and cut to its box. A
// hidden element (image flag bit 30) hides its children too.
#include "simhost/element_paint.h"
#include "simhost/simulator.h"

namespace simhost {

// lighting: the host's panel lighting (0 day, 2 dusk, 4 night). `into`
// keeps its memory from frame to frame.
void composeWindow(const PanelWindow& window, double lighting, WindowPicture& into);
WindowPicture composeWindow(const PanelWindow& window, double lighting = 0.0);

}  // namespace simhost
