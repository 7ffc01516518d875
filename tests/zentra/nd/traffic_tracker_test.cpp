/*
 * Checks TrafficTracker against FakeTraffic, which records the variable and unit names it is asked
 * to look up and the radius of every search. The tracker looks up its ids when constructed,
 * searches the host on each change of range and on a timed refresh more than a second after the
 * last, and keeps a TrafficList of at most kMaxTraffic entries. Timing comes from
 * liveSnapshot().simTime, which the fixture resets before each test. When the host gives positions
 * only, the tracker derives altitude, height above ground and vertical speed from the own
 * aircraft's readings and from the time between refreshes.
 */
#include "zentra/nd/traffic_tracker.h"

#include <gtest/gtest.h>

#include "fake_traffic.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {
namespace {

using nd_test::FakeAircraft;
using nd_test::FakeTraffic;

class TrafficTrackerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        liveSnapshot() = SimSnapshot{};
        // Entry 7, at distance 0, comes first; 8 at 3 nm lies inside a 10 nm search and 9 at 12 nm
        // only inside a 20 nm one.
        fake.aircraft = {
            {7, 0.0, 47.0, -122.0, 10200.0, 10000.0, 0.0, 9500.0},
            {8, 3.0, 47.05, -122.0, 11200.0, 11000.0, -150.7, 10499.9},
            {9, 12.0, 47.2, -122.0, 9200.0, 9000.0, 1200.0, 8500.0},
        };
    }
    // Sets the simulation time that the next refresh compares with its last one.
    void at(double time) { liveSnapshot().simTime = time; }

    FakeTraffic fake;
};

// If any part of the host's traffic interface is missing, neither a range change nor a due timed
// refresh searches or returns entries; a tracker built with no fake at all also reports nothing.
TEST(TrafficTrackerHost, WithoutAnInterfaceNothingIsEverRead) {
    for (FakeTraffic::Offer offer : {FakeTraffic::Offer::NoLookup, FakeTraffic::Offer::NoObject,
                                     FakeTraffic::Offer::NoInterface}) {
        FakeTraffic fake(offer);
        fake.aircraft = {{1, 0.0}, {2, 1.0}};
        TrafficTracker t;
        EXPECT_FALSE(t.hasInterface());
        t.setRange(40.0f);
        liveSnapshot().simTime = 5.0;
        t.timedRefresh();
        EXPECT_EQ(t.current().count, 0);
        EXPECT_TRUE(fake.searchRadii.empty());
    }
    TrafficTracker noHost;  // no function table at all
    noHost.setRange(40.0f);
    EXPECT_EQ(noHost.current().count, 0);
}

TEST_F(TrafficTrackerTest, LooksUpItsIdsAndReadsEveryAircraftInRange) {
    TrafficTracker t;
    ASSERT_TRUE(t.hasInterface());
    EXPECT_EQ(fake.variableNames,
              (std::vector<std::string>{"PLANE LATITUDE", "PLANE LONGITUDE", "PLANE ALTITUDE",
                                        "INDICATED ALTITUDE", "VELOCITY WORLD Y",
                                        "PLANE ALT ABOVE GROUND"}));
    EXPECT_EQ(fake.unitNames, (std::vector<std::string>{"DEGREES", "FEET", "FEET PER MINUTE"}));

    t.setRange(10.0f);
    // 10 nm is asked for as 10 × 1852 = 18520 m.
    ASSERT_EQ(fake.searchRadii, std::vector<double>{18520.0});
    TrafficList l = t.current();
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.entries[0].id, 7u);
    const TrafficEntry& e = l.entries[1];
    EXPECT_EQ(e.id, 8u);
    EXPECT_DOUBLE_EQ(e.latitude, 47.05);
    EXPECT_DOUBLE_EQ(e.longitude, -122.0);
    EXPECT_DOUBLE_EQ(e.altitude, 11000.0);  // indicated, not true
    // -150.7 ft/min becomes -150 and 10499.9 ft becomes 10499, truncated toward zero.
    EXPECT_EQ(e.verticalSpeed, -150);       // toward zero
    EXPECT_EQ(e.heightAboveGround, 10499);

    // Setting the same range again does not search; 20 nm brings in the aircraft at 12 nm.
    t.setRange(10.0f);  // same range: no refresh
    EXPECT_EQ(fake.searchRadii.size(), 1u);
    t.setRange(20.0f);
    EXPECT_EQ(t.current().count, 3);
}

TEST_F(TrafficTrackerTest, TimedRefreshComesOnlyMoreThanASecondAfterTheLast) {
    TrafficTracker t;
    t.setRange(40.0f);
    struct Step {
        double time;
        size_t searches;
    } steps[] = {{0.5, 1}, {1.0, 1}, {1.01, 2}, {1.5, 2}, {2.01, 2}, {2.02, 3}, {2.5, 3}};
    for (const Step& s : steps) {
        at(s.time);
        t.timedRefresh();
        EXPECT_EQ(fake.searchRadii.size(), s.searches) << "at " << s.time;
    }
}

// A reported count of 150 is cut to kMaxTraffic, and a negative count gives an empty list.
TEST_F(TrafficTrackerTest, HostCountIsHeldToTheBuffer) {
    TrafficTracker t;
    fake.reportedCount = 150;
    t.setRange(40.0f);
    EXPECT_EQ(t.current().count, kMaxTraffic);
    fake.reportedCount = -4;
    t.setRange(20.0f);
    EXPECT_EQ(t.current().count, 0);
}

// Position only: altitudes as the own altimeter reads them, heights over the
// own ground, vertical speeds from the change since the last refresh over
// the simulation time that passed.
TEST_F(TrafficTrackerTest, PositionOnlyDerivesAltitudeHeightAndVerticalSpeed) {
    fake.positionOnly = true;
    SimSnapshot& s = liveSnapshot();
    s.indicatedAltitude = 10000.0;
    // The own altimeter reads 10000 at 10200 ft, 200 ft low, so aircraft 8 at 11200 ft shows
    // 11000, and over the own ground of 700 ft its height is 11000 - 700 = 10300.
    s.aircraftPosition.altitude = 10200.0;  // altimeter reads 200 ft low
    s.groundElevation = 700.0;
    TrafficTracker t;
    t.setRange(10.0f);
    EXPECT_TRUE(t.positionOnly());
    TrafficList l = t.current();
    ASSERT_EQ(l.count, 2);
    EXPECT_DOUBLE_EQ(l.entries[1].altitude, 11000.0);
    EXPECT_EQ(l.entries[1].heightAboveGround, 10300);
    EXPECT_EQ(l.entries[1].verticalSpeed, 0);  // nothing to compare with yet

    struct Step {
        double time;
        float range;  // 0: timed refresh
        double altitudeChange;
        int32_t verticalSpeed;  // of aircraft 8
    } steps[] = {
        {1.25, 0, 12.5, 600},  // 12.5 ft in 1.25 s
        {1.5, 20, 5.0, 1200},  // range change after 0.25 s: aircraft 9 appears
        {1.5, 40, 0.0, 1200},  // again in the same instant: speeds kept
        {2.75, 0, -25.0, -1200},
    };
    for (const Step& st : steps) {
        at(st.time);
        // Aircraft 8's true altitude moves before each refresh, giving the tracker a change to
        // measure.
        fake.aircraft[1].planeAltitude += st.altitudeChange;
        if (st.range > 0) {
            t.setRange(st.range);
        } else {
            t.timedRefresh();
        }
        l = t.current();
        EXPECT_EQ(l.entries[1].verticalSpeed, st.verticalSpeed) << "at " << st.time;
        if (st.range == 20) {
            ASSERT_EQ(l.count, 3);
            EXPECT_EQ(l.entries[2].verticalSpeed, 0);
        }
    }
}

}  // namespace
}  // namespace zentra
