// The traffic interface as a module reaches it: through the function table's
// lookup by name, with the aircraft a scenario flies around the own aircraft.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "host/traffic_info.h"
#include "simhost/panels_table.h"
#include "simhost/simulator.h"

namespace simhost {
namespace {

const char* kPanel =
    "[Window00]\n"
    "size=200,150\n"
    "gauge00=fixture_gauges!Test Gauge, 10, 10\n";

// Own aircraft: 10000 ft over 500 ft ground, climbing 300 fpm. As the tests read them back, each
// traffic line gives bearing, nm, altitude relative to own and vertical speed. Near moves from 90°
// at 0 s to 180° at 10 s.
const char* kScenario =
    "duration 10\n"
    "0 set latitude 47\n"
    "0 set longitude -122\n"
    "0 set indicated_altitude 10000\n"
    "0 set ground_elevation 500\n"
    "0 set vertical_speed 300\n"
    "0 traffic near 90 3 1500 -500\n"
    "10 traffic near 180 3 1500 -500\n"
    "0 traffic far 0 20 -2000 1200\n"
    "0 traffic parked 200 5 -9500 0\n"
    "5 traffic_position_only on\n";

// An independent great-circle distance (nm) and true bearing (degrees).
void measure(double lat1, double lon1, double lat2, double lon2, double& nm, double& bearing) {
    // Haversine: h is the squared sine of half the central angle, 2·asin(√h) that angle in
    // radians, and 3437.7468 (180·60/π) turns it into arcminutes, one nautical mile each.
    const double r = M_PI / 180.0;
    const double dLat = (lat2 - lat1) * r, dLon = (lon2 - lon1) * r;
    const double h =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(lat1 * r) * std::cos(lat2 * r) * std::sin(dLon / 2) * std::sin(dLon / 2);
    nm = 2 * std::asin(std::sqrt(h)) * 3437.746770784939;
    // Initial great-circle bearing from the first point to the second, turned into degrees and
    // then moved from (-180, 180] into [0, 360).
    bearing = std::atan2(std::sin(dLon) * std::cos(lat2 * r),
                         std::cos(lat1 * r) * std::sin(lat2 * r) -
                             std::sin(lat1 * r) * std::cos(lat2 * r) * std::cos(dLon)) /
              r;
    if (bearing < 0) bearing += 360.0;
}

// gtest builds a new fixture for each test, so each test starts from its own Simulator and panels
// table and time advanced in one does not carry into another.
class TrafficInterfaceTest : public ::testing::Test {
  protected:
    Simulator sim{parsePanel(kPanel, "p.ini"), parseScenario(kScenario, "s.scn"),
                  RunSettings{GAUGE_MODULE_DIR, 10.0}};
    host::PanelsTable table = makePanelsTable();
    host::TrafficInfo* traffic = nullptr;

    void SetUp() override {
        // Frame 0 runs first so the scenario's time-0 settings and traffic are in place before any
        // lookup; the traffic interface comes from the registered entry's getInterface, not
        // straight from the table.
        sim.advance(0);
        auto* registered =
            static_cast<host::RegisteredInterface*>(table.queryInterface(host::kTrafficInfoName));
        ASSERT_NE(registered, nullptr);
        traffic = static_cast<host::TrafficInfo*>(
            registered->methods->getInterface(registered, host::kTrafficInfoName));
        ASSERT_NE(traffic, nullptr);
    }
    int32_t var(const char* name) { return traffic->methods->variableId(traffic, name); }
    int32_t unit(const char* name) { return traffic->methods->unitId(traffic, name); }
    // Radius given in nautical miles and passed in meters, 1852 per nm; ids is sized one over the
    // maximum and cut to the returned count, or to none if that is negative.
    std::vector<uint32_t> within(double nm, int32_t max = host::kTrafficMaxAircraft) {
        std::vector<uint32_t> ids(host::kTrafficMaxAircraft + 1, 0);
        const int32_t n = traffic->methods->aircraftWithin(traffic, nm * 1852.0, max, ids.data());
        ids.resize(n < 0 ? 0 : static_cast<size_t>(n));
        return ids;
    }
    double value(uint32_t id, const char* variable, const char* unitName) {
        // Starts at -1, so a reading of 0 shows the call wrote 0 rather than leaving the value
        // untouched.
        double v = -1.0;
        traffic->methods->aircraftValue(traffic, id, var(variable), unit(unitName), &v, 0);
        return v;
    }
};

TEST_F(TrafficInterfaceTest, OnlyTheTrafficNameFindsAnInterface) {
    EXPECT_EQ(table.queryInterface("IOther"), nullptr);
    EXPECT_EQ(table.queryInterface(nullptr), nullptr);
    auto* registered =
        static_cast<host::RegisteredInterface*>(table.queryInterface(host::kTrafficInfoName));
    EXPECT_EQ(registered->methods->getInterface(registered, "IOther"), nullptr);
    EXPECT_LT(var("PLANE PITCH DEGREES"), 0);
    EXPECT_LT(unit("furlongs"), 0);
}

TEST_F(TrafficInterfaceTest, SearchGivesOwnAircraftFirstThenThoseWithinTheRadius) {
    // At radius 0 only the own aircraft is found, and it comes first in every result.
    const uint32_t own = within(0.0).at(0);
    EXPECT_EQ(within(0.0).size(), 1u);
    const std::vector<uint32_t> near = within(10.0);
    ASSERT_EQ(near.size(), 3u);  // own, near at 3 nm, parked at 5 nm
    EXPECT_EQ(near[0], own);
    // Far, set 20 nm out, is counted at a 20 nm radius; a maximum of 2 keeps the first two ids in
    // the same order.
    EXPECT_EQ(within(20.0).size(), 4u);
    EXPECT_EQ(within(20.0, 2), std::vector<uint32_t>(near.begin(), near.begin() + 2));
    EXPECT_TRUE(within(-1.0).empty());
    EXPECT_EQ(traffic->methods->aircraftWithin(traffic, 1e6, 5, nullptr), 0);
}

TEST_F(TrafficInterfaceTest, ValuesFollowTheOwnAircraftAndTheKeyframes) {
    const std::vector<uint32_t> ids = within(10.0);
    const uint32_t own = ids[0], near = ids[1], parked = ids[2];
    EXPECT_NEAR(value(own, host::kTrafficLatitude, host::kTrafficDegrees), 47.0, 1e-6);
    EXPECT_NEAR(value(own, host::kTrafficVerticalSpeed, host::kTrafficFeetPerMinute), 300.0, 1e-6);
    // 10000 ft less the 500 ft ground elevation gives 9500.
    EXPECT_NEAR(value(own, host::kTrafficHeightAboveGround, host::kTrafficFeet), 9500.0, 0.01);

    const auto placed = [&](uint32_t id, double nm, double bearing) {
        double d = 0, b = 0;
        measure(value(own, host::kTrafficLatitude, host::kTrafficDegrees),
                value(own, host::kTrafficLongitude, host::kTrafficDegrees),
                value(id, host::kTrafficLatitude, host::kTrafficDegrees),
                value(id, host::kTrafficLongitude, host::kTrafficDegrees), d, b);
        EXPECT_NEAR(d, nm, 1e-6);
        EXPECT_NEAR(b, bearing, 1e-6);
    };
    placed(near, 3.0, 90.0);
    // Own 10000 ft plus the line's 1500 gives 11500; less the 500 ft ground it is 11000 above
    // ground; in meters 11500 / 3.2808 ≈ 3505.2.
    EXPECT_NEAR(value(near, host::kTrafficAltitude, host::kTrafficFeet), 11500.0, 0.01);
    EXPECT_NEAR(value(near, host::kTrafficIndicatedAltitude, host::kTrafficFeet), 11500.0, 0.01);
    EXPECT_NEAR(value(near, host::kTrafficVerticalSpeed, host::kTrafficFeetPerMinute), -500.0,
                1e-9);
    EXPECT_NEAR(value(near, host::kTrafficHeightAboveGround, host::kTrafficFeet), 11000.0, 0.01);
    EXPECT_NEAR(value(near, host::kTrafficAltitude, "meters"), 11500.0 / 3.28083989501312, 0.01);
    EXPECT_NEAR(value(near, host::kTrafficLatitude, "radians"),
                value(near, host::kTrafficLatitude, host::kTrafficDegrees) * M_PI / 180.0, 1e-9);
    // Below the ground under it: on the ground.
    EXPECT_EQ(value(parked, host::kTrafficHeightAboveGround, host::kTrafficFeet), 0.0);
    // An unknown aircraft or variable reads 0.
    EXPECT_EQ(value(999, host::kTrafficAltitude, host::kTrafficFeet), 0.0);
    EXPECT_EQ(value(near, "PLANE PITCH DEGREES", host::kTrafficFeet), 0.0);

    EXPECT_EQ(traffic->methods->positionOnly(traffic), 0);
    // Per the comment below, frame 50 is 5 s, so frame 49 is the last before position-only mode
    // turns on.
    sim.advance(49);
    EXPECT_EQ(traffic->methods->positionOnly(traffic), 0);
    sim.advance(50);  // 5 s: halfway from 90 to 180 degrees, position only from now
    // Bearing moves linearly between keyframes: halfway from 90° to 180° is 135°, with the
    // distance still 3 nm.
    placed(near, 3.0, 135.0);
    EXPECT_NE(traffic->methods->positionOnly(traffic), 0);
}

}  // namespace
}  // namespace simhost
