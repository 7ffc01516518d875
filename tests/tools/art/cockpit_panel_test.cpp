// The default panel against its art: every gauge of the main window in the
// box its bezel is drawn round, none over another by accident, and the
// panel art showing wherever no gauge is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "simhost/compositor.h"
#include "simhost/simulator.h"
#include "tools/art/panel/cockpit_layout.h"

namespace {

using panel_art::Box;

// Each bezelled gauge of the main window is keyed module!gauge, the same way nameOf builds it, and
// every key must turn up exactly once.
const std::map<std::string, Box> kBezelled = {
    {"zentra!PFD", panel_art::kPfd},
    {"zentra!ND", panel_art::kNd},
    {"orvane!Left EFIS", panel_art::kLeftEfis},
    {"zentra!EICAS", panel_art::kEicas},
    {"orvane!Right EFIS", panel_art::kRightEfis},
    {"analog!ASI", panel_art::kAsi},
    {"analog!Standby ADI", panel_art::kStandbyAdi},
    {"analog!Altimeter", panel_art::kAltimeter},
    {"analog!RPM1", panel_art::kRpm},
    {"analog!Fuel Flow 1", panel_art::kFuelFlow},
    {"zentra!Debug", panel_art::kDebug},
    {"analog!AOA", panel_art::kAoa},
    {"pellix!F16 Switch", panel_art::kRadarAltSwitch},
    {"analog!F16FuelFlow", panel_art::kFuelFlowCounter},
    {"orvane!DED", panel_art::kDed},
    {"orvane!Control Panel", panel_art::kKeypad},
    {"orvane!Button Bar", panel_art::kButtonBar},
};

// Gauges with nothing to see, tucked in the corner: no bezel.
const char* const kUnseen[] = {"zentra!MainGauge", "pellix!Probe"};

// Drawn over one another on purpose: each MFD's legends over its display.
const std::pair<const char*, const char*> kStacked[] = {{"zentra!ND", "orvane!Left EFIS"},
                                                        {"zentra!EICAS", "orvane!Right EFIS"}};

std::string nameOf(const simhost::GaugeInstance& g) {
    return g.placement().module + "!" + g.placement().gauge;
}

Box boxOf(const simhost::GaugeInstance& g) { return {g.x(), g.y(), g.width(), g.height()}; }

// The boxes are half-open, so shared edges do not count: a box at x 0 with width 10 does not
// overlap one at x 10.
bool overlap(Box a, Box b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The lookup ignores order, because the pair loop may meet the two gauges either way round.
bool stacked(const std::string& a, const std::string& b) {
    for (auto [lower, upper] : kStacked) {
        if ((a == lower && b == upper) || (a == upper && b == lower)) return true;
    }
    return false;
}

// Loads the default panel with the gauges from GAUGE_MODULE_DIR and a one-line scenario;
// windows()[0] is taken as the main window.
struct DefaultPanel : ::testing::Test {
    simhost::Simulator sim{simhost::readPanelFile(TEST_SOURCE_DIR + "/assets/panels/default.ini"),
                           simhost::parseScenario("duration 0.1\n", "s.scn"),
                           simhost::RunSettings{GAUGE_MODULE_DIR, 18.0}};
    simhost::PanelWindow& main() { return sim.windows()[0]; }
};

TEST_F(DefaultPanel, EveryGaugeSitsInTheBoxItsBezelIsDrawnRound) {
    ASSERT_EQ(main().layout.width, panel_art::kPanelWidth);
    ASSERT_EQ(main().layout.height, panel_art::kPanelHeight);
    // Counting by name lets the last loop catch both duplicates and missing gauges.
    std::map<std::string, int> seen;
    for (const simhost::GaugeInstance* g : main().gauges) {
        const std::string name = nameOf(*g);
        ++seen[name];
        const Box b = boxOf(*g);
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= panel_art::kPanelWidth &&
                    b.bottom() <= panel_art::kPanelHeight)
            << name << " leaves the panel";
        const auto bezel = kBezelled.find(name);
        // A gauge without a bezel passes only as one of the two unseen names.
        if (bezel == kBezelled.end()) {
            EXPECT_TRUE(name == kUnseen[0] || name == kUnseen[1]) << name << " has no bezel";
            continue;
        }
        const Box want = bezel->second;
        EXPECT_EQ(std::make_tuple(b.x, b.y, b.w, b.h),
                  std::make_tuple(want.x, want.y, want.w, want.h))
            << name;
    }
    // seen[name] yields 0 for a bezelled gauge that was never met, so a missing gauge fails
    // instead of being skipped.
    for (const auto& [name, box] : kBezelled) EXPECT_EQ(seen[name], 1) << name;
}

TEST_F(DefaultPanel, NoGaugeCoversAnotherByAccident) {
    const auto& gauges = main().gauges;
    for (size_t i = 0; i < gauges.size(); ++i) {
        for (size_t j = i + 1; j < gauges.size(); ++j) {
            const std::string a = nameOf(*gauges[i]), b = nameOf(*gauges[j]);
            // Each unordered pair is checked once. Overlap must hold exactly for the stacked
            // pairs, so a listed pair that no longer overlaps fails as well.
            EXPECT_EQ(overlap(boxOf(*gauges[i]), boxOf(*gauges[j])), stacked(a, b))
                << a << " and " << b;
        }
    }
}

TEST_F(DefaultPanel, ThePanelArtShowsWhereNoGaugeIs) {
    ASSERT_TRUE(main().backdrop);
    std::vector<uint32_t> art;
    // The backdrop painted at time 0 is the reference that the composed window must match pixel
    // for pixel.
    main().backdrop->paint(art, 0.0);
    const simhost::WindowPicture pic = simhost::composeWindow(main(), 0.0);
    ASSERT_EQ(pic.pixels.size(), art.size());
    size_t open = 0;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            bool covered = false;
            for (const simhost::GaugeInstance* g : main().gauges)
                covered = covered || overlap(boxOf(*g), {x, y, 1, 1});
            if (covered) continue;
            const size_t i = size_t(y) * pic.width + x;
            ++open;
            if (pic.pixels[i] != art[i]) {
                ADD_FAILURE() << "picture differs from the panel art at " << x << "," << y;
                // The test stops at the first difference rather than reporting one failure per
                // pixel.
                return;
            }
        }
    }
    // This makes sure enough of the panel was uncovered for the comparison to mean something.
    EXPECT_GT(open, 400000u);
}

}  // namespace
