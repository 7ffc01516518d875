/*
 * Checks the two blocks the host publishes for gauges to read, viewed through the host structs
 * over the data() pointer. SharedDataBlock fields are found by their scenario names and are set or
 * read as doubles, converted to each field's type. GpsDataBlock lays out a header pointing to an
 * array of waypoint records built from a plan. Host helpers convert coordinates to and from their
 * raw form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "host/gps_data.h"
#include "host/shared_data.h"
#include "simhost/gps_data_block.h"
#include "simhost/shared_data_block.h"

namespace simhost {
namespace {

TEST(SharedDataBlock, ScenarioNamesReachTheirFields) {
    SharedDataBlock b;
    const auto& d = *static_cast<const host::SharedData*>(b.data());
    std::set<std::string> names;
    // Each listed name finds its own entry, and no two entries share a name.
    for (const SharedField& f : sharedFields()) {
        EXPECT_EQ(findSharedField(f.name), &f);
        names.insert(f.name);
    }
    EXPECT_EQ(names.size(), sharedFields().size());
    b.set(*findSharedField("nd_brightness"), 0.75);
    b.set(*findSharedField("pfd_baro_unit"), 1);
    b.set(*findSharedField("nd_mode"), 2);
    b.set(*findSharedField("nd_range"), 80);
    b.set(*findSharedField("nd_plan_centre"), 7);
    b.set(*findSharedField("nd_flight_plan"), 1);
    EXPECT_FLOAT_EQ(d.ndBrightness, 0.75f);
    EXPECT_EQ(d.pfdBaroUnit, 1);
    EXPECT_EQ(d.ndMode, 2);
    EXPECT_FLOAT_EQ(d.ndRange, 80.0f);
    EXPECT_EQ(d.ndFlightPlan, 1);
    EXPECT_EQ(d.ndPlanCentre, 7u);
    // A field the test never set reads as zero.
    EXPECT_EQ(d.pfdBrightness, 0.0f);
    EXPECT_EQ(findSharedField("nd_zoom"), nullptr);
    // A field keeps what a gauge wrote until the host sets it again.
    static_cast<host::SharedData*>(b.data())->ndBrightness = 0.3f;
    EXPECT_FLOAT_EQ(static_cast<float>(b.get(*findSharedField("nd_brightness"))), 0.3f);
}

// Integer fields drop the fraction toward zero and stop at the int32 limits; the unsigned
// nd_plan_centre holds negatives at 0 and stops at 4294967295.
TEST(SharedDataBlock, ValuesOutsideAFieldsRangeSaturate) {
    struct Case {
        const char* field;
        double value;
        double stored;
    } cases[] = {
        {"nd_mode", 2.9, 2},
        {"nd_mode", -2.9, -2},
        {"nd_mode", 1e10, 2147483647.0},
        {"nd_mode", -1e10, -2147483648.0},
        {"nd_plan_centre", -3, 0},
        {"nd_plan_centre", 1e12, 4294967295.0},
    };
    for (const Case& c : cases) {
        SharedDataBlock b;
        b.set(*findSharedField(c.field), c.value);
        EXPECT_EQ(b.get(*findSharedField(c.field)), c.stored) << c.field << " " << c.value;
    }
}

TEST(GpsDataBlock, HeaderAndRecordsAsTheReadersExpectThem) {
    GpsDataBlock gps;
    // The second ident is eight characters long; the test reads idents with strnlen, so one that
    // fills the field need not end in a zero byte.
    gps.setPlan({{"KSEA", 47.449, -122.309}, {"TOOLONG8", -33.9461, 151.1772}, {"E", 0.0, 179.9}});
    gps.setNextIndex(1);
    const auto& h = *static_cast<const host::GpsDataHeader*>(gps.data());
    EXPECT_GE(h.size, host::gps::kMinimumBlockSize);
    EXPECT_EQ(h.nextIndex, 1);
    EXPECT_EQ(h.count, 3);
    const host::GpsWaypointRecord* records = h.waypoints;
    ASSERT_NE(records, nullptr);
    const double lat[] = {47.449, -33.9461, 0.0}, lon[] = {-122.309, 151.1772, 179.9};
    const char* idents[] = {"KSEA", "TOOLONG8", "E"};
    for (int i = 0; i < 3; ++i) {
        const host::GpsWaypointRecord& r = records[i];
        // Every record states its own size, which must equal the size of the record struct.
        EXPECT_EQ(r.size, sizeof r);
        EXPECT_NEAR(host::gpsLatitudeDegrees(r.latitude), lat[i], 1e-6);
        EXPECT_NEAR(host::gpsLongitudeDegrees(r.longitude), lon[i], 1e-6);
        EXPECT_EQ(std::string(r.ident, strnlen(r.ident, sizeof r.ident)), idents[i]);
    }
}

TEST(GpsDataBlock, EmptyPlanHasNoArray) {
    GpsDataBlock gps;
    const auto& h = *static_cast<const host::GpsDataHeader*>(gps.data());
    EXPECT_EQ(h.count, 0);
    const host::GpsWaypointRecord* array = h.waypoints;  // packed: copied out first
    EXPECT_EQ(array, nullptr);
}

// Latitude beyond ±90 is held at the pole, and longitude wraps into [-180, 180): 180 reads back as
// -180, just under 540 as just under 180, and -190 as 170.
TEST(GpsCoordinates, PolesClampAndLongitudeWrapsAt180) {
    EXPECT_NEAR(host::gpsLatitudeDegrees(host::gpsLatitudeRaw(95.0)), 90.0, 1e-6);
    EXPECT_NEAR(host::gpsLatitudeDegrees(host::gpsLatitudeRaw(-95.0)), -90.0, 1e-6);
    EXPECT_NEAR(host::gpsLongitudeDegrees(host::gpsLongitudeRaw(180.0)), -180.0, 1e-6);
    EXPECT_NEAR(host::gpsLongitudeDegrees(host::gpsLongitudeRaw(540.0 - 1e-9)), 180.0, 1e-6);
    EXPECT_NEAR(host::gpsLongitudeDegrees(host::gpsLongitudeRaw(-190.0)), 170.0, 1e-6);
}

}  // namespace
}  // namespace simhost
