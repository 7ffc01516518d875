/*
 * Decides which panel windows the live view shows and where, and maps a mouse point back to a
 * gauge. mainPanelWindow and popupWindows split the windows that are not virtual-cockpit screens
 * into the main panel and the popups. cockpitLayout places either the main panel or the shown
 * screens, shrinking them by tenths until packRows fits them. mouseTarget undoes that placement.
 */
#include "simhost/live_layout.h"

#include <algorithm>
#include <cmath>

#include "simhost/host_error.h"

namespace simhost {

// Returns a window with ident 0 as soon as it is met, else the first panel window; virtual-cockpit
// windows never qualify.
size_t mainPanelWindow(const std::vector<PanelWindow>& windows) {
    std::optional<size_t> first;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].layout.isVc) continue;
        if (windows[i].layout.ident == 0) return i;
        if (!first) first = i;
    }
    if (!first) throw HostError("simhost view: the panel has no panel window to show");
    return *first;
}

std::vector<size_t> popupWindows(const std::vector<PanelWindow>& windows) {
    // Throws as mainPanelWindow does when the panel has no panel window.
    const size_t main = mainPanelWindow(windows);
    std::vector<size_t> out;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i].layout.isVc && i != main) out.push_back(i);
    }
    return out;
}

namespace {

// Rows at `scale`, left to right; the height they take, or nothing when one
// screen alone is wider than the canvas.
std::optional<int> packRows(const std::vector<PanelWindow>& windows,
                            const std::vector<size_t>& screens, double scale, int canvasWidth,
                            std::vector<PlacedWindow>* placed) {
    // A window starts a new row when it would cross the right edge, unless it is first in its row;
    // e.g. three 300-wide windows on a 700-wide canvas put two in the first row and the third at x
    // 0 below.
    int x = 0, y = 0, rowHeight = 0;
    for (size_t i : screens) {
        const int w = static_cast<int>(std::floor(windows[i].layout.width * scale));
        const int h = static_cast<int>(std::floor(windows[i].layout.height * scale));
        if (w > canvasWidth) return std::nullopt;
        if (x > 0 && x + w > canvasWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (placed) placed->push_back({i, x, y, scale});
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    return y + rowHeight;
}

}  // namespace

std::vector<PlacedWindow> cockpitLayout(const std::vector<PanelWindow>& windows, size_t mainWindow,
                                        int viewMode, int canvasWidth, int canvasHeight) {
    std::vector<PlacedWindow> out;
    if (viewMode != kVirtualCockpitView) {
        if (windows[mainWindow].shown) out.push_back({mainWindow, 0, 0, 1.0});
        return out;
    }
    std::vector<size_t> screens;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].layout.isVc && windows[i].shown) screens.push_back(i);
    }
    double scale = 1.0;
    // Tries at most 64 scales, each 0.9 of the last, and stops at the first whose rows fit the
    // canvas height.
    for (int tries = 0; tries < 64; ++tries, scale *= 0.9) {
        const auto height = packRows(windows, screens, scale, canvasWidth, nullptr);
        if (height && *height <= canvasHeight) break;
    }
    // This second pass records the placements; a canvas narrower than one screen gives height 0
    // and keeps only the windows placed before it.
    const int height = packRows(windows, screens, scale, canvasWidth, &out).value_or(0);
    // The screens sit in the middle of the canvas.
    int width = 0;
    for (const PlacedWindow& p : out) {
        width = std::max(
            width, p.x + static_cast<int>(std::floor(windows[p.window].layout.width * p.scale)));
    }
    for (PlacedWindow& p : out) {
        // Centres on the widest row's right edge; max with 0 keeps an oversized layout at the top
        // left.
        p.x += std::max(0, (canvasWidth - width) / 2);
        p.y += std::max(0, (canvasHeight - height) / 2);
    }
    return out;
}

std::optional<MouseTarget> mouseTarget(const std::vector<PanelWindow>& windows,
                                       const std::vector<PlacedWindow>& placed, int x, int y) {
    // Last placed first, so a later window covering an earlier one takes the point.
    for (auto p = placed.rbegin(); p != placed.rend(); ++p) {
        const PanelWindow& w = windows[p->window];
        // Undoes the placement; e.g. point 250 in a window placed at x 50 with scale 0.5 is window
        // pixel 400.
        const double wx = (x - p->x) / p->scale;
        const double wy = (y - p->y) / p->scale;
        if (wx < 0 || wy < 0 || wx >= w.layout.width || wy >= w.layout.height) continue;
        // Gauges are tried from last to first as well, passing over those without mouse rects.
        for (auto g = w.gauges.rbegin(); g != w.gauges.rend(); ++g) {
            GaugeInstance& gauge = **g;
            if (!gauge.header()->mouseRects) continue;
            if (wx < gauge.x() || wy < gauge.y() || wx >= gauge.x() + gauge.width() ||
                wy >= gauge.y() + gauge.height()) {
                continue;
            }
            return MouseTarget{p->window, &gauge,
                               static_cast<int>(std::floor((wx - gauge.x()) / gauge.scaleX())),
                               static_cast<int>(std::floor((wy - gauge.y()) / gauge.scaleY()))};
        }
        return std::nullopt;  // the window is on top: nothing below takes the point
    }
    return std::nullopt;
}

}  // namespace simhost
