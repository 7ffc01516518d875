// Where the live view shows the panel's windows.
#include "simhost/live_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "simhost/host_error.h"

namespace simhost {
namespace {

// Builds a window with only its layout fields and visibility set; it holds no gauges.
PanelWindow window(const std::string& section, bool vc, uint32_t ident, int w, int h, bool shown) {
    PanelWindow p;
    p.layout.section = section;
    p.layout.isVc = vc;
    p.layout.ident = ident;
    p.layout.width = w;
    p.layout.height = h;
    p.shown = shown;
    return p;
}

TEST(LiveLayout, TheMainPanelAndThePopupsInPanelOrder) {
    const std::vector<PanelWindow> ws = {
        window("Window02", false, 10210, 400, 400, false),
        window("VCockpit02", true, 0, 512, 512, false),
        window("Window00", false, 0, 1480, 700, true),
        window("Window03", false, 10300, 240, 200, false),
    };
    // The main panel is the 2D window with ident 0, index 2. Popups are the other 2D windows in
    // the order given, hidden ones included, with the virtual cockpit window left out.
    EXPECT_EQ(mainPanelWindow(ws), 2u);
    EXPECT_EQ(popupWindows(ws), (std::vector<size_t>{0, 3}));
    // Without ident 0 the first panel window is the main one.
    const std::vector<PanelWindow> noMain = {ws[1], ws[3], ws[0]};
    // Here the first 2D window is ws[3], at index 1; a list with only a virtual cockpit window has
    // no main panel and throws.
    EXPECT_EQ(mainPanelWindow(noMain), 1u);
    EXPECT_THROW(mainPanelWindow({ws[1]}), HostError);
}

TEST(LiveLayout, TheCockpitShowsTheMainPanelOnlyIn2D) {
    std::vector<PanelWindow> ws = {window("Window00", false, 0, 300, 200, true),
                                   window("VCockpit01", true, 0, 100, 100, true)};
    // In the initial view, the 300×200 panel fills the 300×200 canvas at scale 1 and the virtual
    // cockpit window is left out; a hidden main panel leaves nothing to place.
    const auto placed = cockpitLayout(ws, 0, kInitialViewMode, 300, 200);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].window, 0u);
    EXPECT_EQ(placed[0].scale, 1.0);
    ws[0].shown = false;
    EXPECT_TRUE(cockpitLayout(ws, 0, kInitialViewMode, 300, 200).empty());
}

TEST(LiveLayout, VirtualCockpitScreensFitTheCanvasWithoutOverlap) {
    struct Case {
        int canvasW, canvasH;
        bool fullSize;
    };
    for (const Case c : {Case{1480, 700, false}, Case{2000, 600, true}, Case{300, 300, false}}) {
        SCOPED_TRACE(std::to_string(c.canvasW) + "x" + std::to_string(c.canvasH));
        std::vector<PanelWindow> ws = {window("Window00", false, 0, 300, 200, false)};
        for (int i = 0; i < 3; ++i) ws.push_back(window("VC", true, 0, 512, 512, true));
        ws.push_back(window("VCsmall", true, 0, 256, 256, true));
        ws.push_back(window("VChidden", true, 0, 256, 256, false));
        // Only the four shown virtual cockpit windows are placed, in panel order, so placed[i] is
        // window i + 1, all at one scale. Each drawn size is the layout size times that scale,
        // floored, and must lie inside the canvas and apart from every window placed before it.
        const auto placed = cockpitLayout(ws, 0, kVirtualCockpitView, c.canvasW, c.canvasH);
        ASSERT_EQ(placed.size(), 4u);
        for (size_t i = 0; i < placed.size(); ++i) {
            const PlacedWindow& a = placed[i];
            EXPECT_EQ(a.window, i + 1);
            EXPECT_EQ(a.scale, placed[0].scale);
            const int aw = int(std::floor(ws[a.window].layout.width * a.scale));
            const int ah = int(std::floor(ws[a.window].layout.height * a.scale));
            EXPECT_LE(a.x + aw, c.canvasW);
            EXPECT_LE(a.y + ah, c.canvasH);
            for (size_t j = 0; j < i; ++j) {
                const PlacedWindow& b = placed[j];
                const int bw = int(std::floor(ws[b.window].layout.width * b.scale));
                const int bh = int(std::floor(ws[b.window].layout.height * b.scale));
                const bool apart =
                    a.x >= b.x + bw || b.x >= a.x + aw || a.y >= b.y + bh || b.y >= a.y + ah;
                EXPECT_TRUE(apart) << i << " overlaps " << j;
            }
        }
        // Only the 2000×600 canvas fits all four at full size; the others shrink them.
        EXPECT_EQ(placed[0].scale == 1.0, c.fullSize);
    }
}

}  // namespace
}  // namespace simhost
