// The display gauges' dispatch: one object per type, its life over connects
// and disconnects, and the power-state step on each new SimTime.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/services.h"
#include "tests/zentra/frame/frame_host.h"
#include "tests/zentra/module/spy_factory.h"
#include "zentra/debug/debug_display.h"
#include "zentra/frame/display_registry.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

using frame_test::PlacedGauge;
using frame_test::spyCounts;
using frame_test::SpyDisplay;

// Each display a test connects here comes from the spy factory, so creates, destroys, paints and
// power updates are counted in spyCounts(); TearDown puts back the built-in factory (nullptr) so
// later suites get real displays.
class Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counters and the live snapshot are process-wide, so both are reset or one test's
        // counts and sim time would carry into the next.
        spyCounts() = {};
        liveSnapshot() = SimSnapshot{};
        setDisplayFactory(&module_test::spyFactory);
    }
    void TearDown() override { setDisplayFactory(nullptr); }
    // The dispatch reads simTime from this live snapshot, so writing it here is how a test moves
    // simulation time between callbacks.
    static void setSimTime(double t) { liveSnapshot().simTime = t; }
};

TEST_F(Dispatch, TwoWindowsShowingThePfdShareOneObject) {
    PlacedGauge panel, cockpit;
    pfdCallback(&panel.header, host::kConnectToWindow, 0);
    // The object is made on this first connect and keeps the header given then, even after other
    // windows connect with their own headers.
    DisplayBase* pfd = displayObject(DisplayType::Pfd);
    ASSERT_NE(pfd, nullptr);
    EXPECT_EQ(static_cast<SpyDisplay*>(pfd)->header(), &panel.header);
    // A second window reuses the object: the connect count reaches 2 while only one object is ever
    // created.
    pfdCallback(&cockpit.header, host::kConnectToWindow, 0);
    EXPECT_EQ(displayObject(DisplayType::Pfd), pfd);
    EXPECT_EQ(connectCount(DisplayType::Pfd), 2);
    EXPECT_EQ(spyCounts().created, 1);

    // Dropping the count from 2 to 1 keeps the object; only the disconnect that brings it to 0
    // destroys it and takes it out of the registry.
    pfdCallback(&panel.header, host::kDisconnect, 0);
    EXPECT_EQ(displayObject(DisplayType::Pfd), pfd);
    EXPECT_EQ(spyCounts().destroyed, 0);
    pfdCallback(&cockpit.header, host::kDisconnect, 0);
    EXPECT_EQ(displayObject(DisplayType::Pfd), nullptr);
    EXPECT_EQ(spyCounts().destroyed, 1);
    EXPECT_EQ(registeredDisplayCount(), 0);

    pfdCallback(&panel.header, host::kConnectToWindow, 0);  // a later connect makes a new one
    EXPECT_EQ(spyCounts().created, 2);
    pfdCallback(&panel.header, host::kDisconnect, 0);
}

TEST_F(Dispatch, EachTypeHasItsOwnObject) {
    // With the built-in factory each callback makes its own class, and a type never connected,
    // EICAS here, has no object.
    setDisplayFactory(nullptr);
    PlacedGauge g;
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    ndCallback(&g.header, host::kConnectToWindow, 0);
    debugCallback(&g.header, host::kConnectToWindow, 0);
    EXPECT_NE(dynamic_cast<PfdDisplay*>(displayObject(DisplayType::Pfd)), nullptr);
    EXPECT_NE(dynamic_cast<NdDisplay*>(displayObject(DisplayType::Nd)), nullptr);
    EXPECT_NE(dynamic_cast<DebugDisplay*>(displayObject(DisplayType::Debug)), nullptr);
    EXPECT_EQ(displayObject(DisplayType::Eicas), nullptr);
    EXPECT_STREQ(displayObject(DisplayType::Nd)->sectionName(), "ND");
    EXPECT_EQ(registeredDisplayCount(), 3);
    pfdCallback(&g.header, host::kDisconnect, 0);
    ndCallback(&g.header, host::kDisconnect, 0);
    debugCallback(&g.header, host::kDisconnect, 0);
    EXPECT_EQ(registeredDisplayCount(), 0);
}

TEST_F(Dispatch, PowerStateMovesOnlyWhenSimTimeMoves) {
    PlacedGauge g;
    setSimTime(5.0);
    eicasCallback(&g.header, host::kConnectToWindow, 0);  // no object yet: nothing to update
    EXPECT_EQ(spyCounts().powerUpdates, 0);
    struct Step {
        double simTime;
        int32_t service;
        int updatesAfter;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An update runs when simTime differs from the time stored by the previous callback, and every
    // callback stores it. 5.0 to 5.5 updates once; service 99 at 5.5 then sees no change, yet 6.0
    // with 99 updates, so the service id does not matter. NaN never compares equal, so NaN after
    // 6.0 and NaN after NaN both update, and 4.0 after NaN is the fifth.
    const Step steps[] = {
        {5.0, host::kPreUpdate, 0},  // the time stored at connect
        {5.0, host::kPreDraw, 0},    // paused
        {5.5, host::kPreUpdate, 1},  // a new step, whatever the service
        {5.5, host::kPreDraw, 1},
        {5.5, 99, 1},  // unknown services still store the time
        {6.0, 99, 2},
        {6.0, host::kPreUpdate, 2},
        {nan, host::kPreUpdate, 3},  // not a number on either side counts as moved
        {nan, host::kPreUpdate, 4},
        {4.0, host::kPreUpdate, 5},  // backwards is a change too
    };
    for (const Step& s : steps) {
        setSimTime(s.simTime);
        eicasCallback(&g.header, s.service, 0);
        EXPECT_EQ(spyCounts().powerUpdates, s.updatesAfter) << s.simTime << " " << s.service;
    }
    eicasCallback(&g.header, host::kDisconnect, 0);
}

// The debug gauge goes through connect and the same services but never runs the power step,
// whatever the time; its object is still destroyed on its last disconnect.
TEST_F(Dispatch, TheDebugGaugeHasNoPowerStep) {
    PlacedGauge g;
    debugCallback(&g.header, host::kConnectToWindow, 0);
    for (double t : {1.0, 2.0, 3.0}) {
        setSimTime(t);
        debugCallback(&g.header, host::kPreUpdate, 0);
        debugCallback(&g.header, host::kPreDraw, 0);
        debugCallback(&g.header, host::kPreKill, 0);
    }
    EXPECT_EQ(spyCounts().powerUpdates, 0);
    debugCallback(&g.header, host::kDisconnect, 0);
    EXPECT_EQ(spyCounts().destroyed, 1);
}

// The count is signed and goes below zero: a stray disconnect leaves -1, the next connect only
// brings it back to 0, and only a connect raising it from 0 to 1 makes an object.
TEST_F(Dispatch, ADisconnectWithoutAConnectNeverDestroys) {
    PlacedGauge g;
    ndCallback(&g.header, host::kDisconnect, 0);
    EXPECT_EQ(connectCount(DisplayType::Nd), -1);
    ndCallback(&g.header, host::kConnectToWindow, 0);  // count was not 0: no object
    EXPECT_EQ(displayObject(DisplayType::Nd), nullptr);
    ndCallback(&g.header, host::kConnectToWindow, 0);
    EXPECT_NE(displayObject(DisplayType::Nd), nullptr);
    EXPECT_EQ(connectCount(DisplayType::Nd), 1);
    ndCallback(&g.header, host::kDisconnect, 0);
    EXPECT_EQ(displayObject(DisplayType::Nd), nullptr);
    EXPECT_EQ(spyCounts().destroyed, 1);
}

// Unlike the other types, the debug gauge makes its object on connect although its count only went
// from -1 to 0.
TEST_F(Dispatch, DebugMakesItsObjectWhateverTheCount) {
    PlacedGauge g;
    debugCallback(&g.header, host::kDisconnect, 0);
    debugCallback(&g.header, host::kConnectToWindow, 0);
    EXPECT_EQ(connectCount(DisplayType::Debug), 0);
    EXPECT_NE(displayObject(DisplayType::Debug), nullptr);
}

// When the factory gives nothing, connects and disconnects still move the count, and services sent
// to a type with no object return without touching one.
TEST_F(Dispatch, AnObjectThatCannotBeMadeLeavesTheTypeIdle) {
    setDisplayFactory(
        [](DisplayType, host::GaugeHeader*) -> std::unique_ptr<DisplayBase> { return nullptr; });
    PlacedGauge g;
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    EXPECT_EQ(connectCount(DisplayType::Pfd), 2);
    for (int32_t service : {6, 10, 12, 16, 17}) pfdCallback(&g.header, service, 0);
    pfdCallback(&g.header, host::kDisconnect, 0);
    pfdCallback(&g.header, host::kDisconnect, 0);
    EXPECT_EQ(connectCount(DisplayType::Pfd), 0);
    EXPECT_EQ(displayObject(DisplayType::Pfd), nullptr);
}

// Two gates stand before paint: the display must be configured, done here by
// loadSettingsIntoRegisteredDisplays, and the gauge's surface must have a non-null hdc. A PreDraw
// at an unchanged sim time paints nothing either.
TEST_F(Dispatch, AnUnconfiguredDisplayDoesNotPaint) {
    frame_test::FrameHost host;
    host.viewMode = 2;  // the surface is a virtual-cockpit one
    PlacedGauge g;
    pfdCallback(&g.header, host::kConnectToWindow, 0);
    setSimTime(1.0);
    pfdCallback(&g.header, host::kPreDraw, 0);
    EXPECT_EQ(spyCounts().paints, 0);

    loadSettingsIntoRegisteredDisplays("plain.ini");
    setSimTime(2.0);
    pfdCallback(&g.header, host::kPreDraw, 0);
    EXPECT_EQ(spyCounts().paints, 1);
    pfdCallback(&g.header, host::kPreDraw, 0);  // paused: the picture stays
    EXPECT_EQ(spyCounts().paints, 1);

    PlacedGauge noSurface;
    noSurface.surface.hdc = nullptr;
    setSimTime(3.0);
    pfdCallback(&noSurface.header, host::kPreDraw, 0);
    EXPECT_EQ(spyCounts().paints, 1);
    pfdCallback(&g.header, host::kDisconnect, 0);
}

// surfaceElement goes from the header to its first element and returns that element's first child,
// giving null at any missing step: a null header, a first element without children, or a header
// with no elements.
TEST(SurfaceElement, IsTheFirstChildOfTheFirstElement) {
    PlacedGauge g;
    EXPECT_EQ(surfaceElement(&g.header), &g.surface);
    EXPECT_EQ(surfaceElement(nullptr), nullptr);
    g.background.header.children = nullptr;
    EXPECT_EQ(surfaceElement(&g.header), nullptr);
    host::GaugeHeader empty;
    EXPECT_EQ(surfaceElement(&empty), nullptr);
}

}  // namespace
}  // namespace zentra
