#pragma once
// Where the live view shows the panel's windows, and which gauge a mouse
// action at a point of a view window goes to.
#include <cstddef>
#include <optional>
#include <vector>

#include "simhost/simulator.h"

namespace simhost {

// A panel window placed in a view window: its top-left corner and scale.
struct PlacedWindow {
    size_t window = 0;  // index into the simulator's windows
    int x = 0, y = 0;
    double scale = 1.0;
};

// The gauge under a point, and the point in the gauge's units.
struct MouseTarget {
    size_t window = 0;
    GaugeInstance* gauge = nullptr;
    int x = 0, y = 0;
};

// The main panel: the panel window with ident 0, else the first panel
// window; throws HostError for a panel without any.
size_t mainPanelWindow(const std::vector<PanelWindow>& windows);

// The popup windows the number keys open and close: the panel windows
// other than the main one, in the panel's order.
std::vector<size_t> popupWindows(const std::vector<PanelWindow>& windows);

// What the cockpit view (a canvas of the main panel's size) shows: in the
// 2D cockpit the main panel when it is shown; in the virtual cockpit its
// shown screens left to right in rows, scaled down alike until they fit.
std::vector<PlacedWindow> cockpitLayout(const std::vector<PanelWindow>& windows, size_t mainWindow,
                                        int viewMode, int canvasWidth, int canvasHeight);

// The topmost gauge with mouse areas whose box holds the point (pixels of
// the view window), from the last placed window down.
std::optional<MouseTarget> mouseTarget(const std::vector<PanelWindow>& windows,
                                       const std::vector<PlacedWindow>& placed, int x, int y);

}  // namespace simhost
