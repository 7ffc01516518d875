// Flight log import: reading the logger CSV, units, cleaning, the channel
// mappings, the ground derivation, the flight plan, and the scenario that
// comes out, on small logs written here.
#include "simhost/flight_log_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "simhost/flight_log_csv.h"
#include "simhost/ground_state.h"
#include "simhost/host_error.h"
#include "simhost/log_channels.h"
#include "simhost/log_flight_plan.h"
#include "simhost/log_rows.h"
#include "simhost/log_units.h"
#include "simhost/scenario.h"

namespace {

using namespace simhost;

// Reads CSV text the way the import does, under the data logger's layout, and names it t.csv, the
// name every expected error message below begins with.
LogRows rowsOf(const std::string& csv) {
    return readLogRows(readFlightLogCsv(csv, "t.csv"), dataLoggerLayout(), "t.csv");
}

// A log of the given columns (Lcl Time first) and rows of cells.
std::string log(const std::string& header, const std::vector<std::string>& rows,
                const std::string& units = "") {
    std::string s = "#airframe_info, airframe_name=\"Test\"\n";
    if (!units.empty()) s += "#" + units + "\n";
    s += header + "\n";
    for (const std::string& r : rows) s += r + "\n";
    return s;
}

// Runs the channel mapping on rows whose ground state is derived under default rules, and keys
// each series by its channel name; a second series with the same name would replace the first.
std::map<std::string, ChannelSeries> channelsOf(const LogRows& rows,
                                                const LogChannelOptions& o = {}) {
    std::map<std::string, ChannelSeries> out;
    for (ChannelSeries& s : logChannels(rows, deriveGroundState(rows, {}), o)) {
        out[s.channel] = std::move(s);
    }
    return out;
}

// Each case traces one conversion: 212 F and -40 F give 100 C and -40 C, 1000 m gives 3280.84 ft,
// 185.2 km/h gives 100 kt at 1.852 km/h a knot, 1013.25 hPa gives 29.92 inHg, 37.854 L gives 10 US
// gallons, and knots stay knots.
TEST(LogUnits, ConvertToTheWorkingUnits) {
    struct Case {
        double value;
        LogUnit unit;
        double expected;
    } cases[] = {
        {212.0, LogUnit::Fahrenheit, 100.0},       {-40.0, LogUnit::Fahrenheit, -40.0},
        {1000.0, LogUnit::Metres, 3280.8399},      {185.2, LogUnit::KmPerHour, 100.0},
        {1013.25, LogUnit::Hpa, 29.9212},          {37.85411784, LogUnit::Litres, 10.0},
        {3.785411784, LogUnit::LitrePerHour, 1.0}, {123.4, LogUnit::Knots, 123.4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(toWorkingUnit(c.value, c.unit), c.expected, 1e-3) << c.value;
    }
    // Unit names match whatever their case and surrounding spaces, with extra words such as Baro
    // or a plural ending; volts comes back as Plain.
    struct Named {
        const char* text;
        LogUnit unit;
    } names[] = {{"deg F", LogUnit::Fahrenheit}, {" ft Baro ", LogUnit::Feet},
                 {"gals", LogUnit::Gallons},     {"inch", LogUnit::InHg},
                 {"volts", LogUnit::Plain},      {"KT", LogUnit::Knots}};
    for (const Named& n : names) EXPECT_EQ(unitFromText(n.text), n.unit) << n.text;
}

TEST(LogUnits, UnitsLineWinsOnlyForTheSameQuantity) {
    // OAT logged in F, oil in C, and a units line that calls IAS "fpm".
    const LogRows rows = rowsOf(log("Lcl Time, OAT, E1 OilT, IAS", {"10:00:00, 68, 90, 100"},
                                    "hh:mm:ss, deg F, deg C, fpm"));
    // 68 F under the units line's deg F is 20 C; the oil column's deg C leaves 90 as it is.
    EXPECT_NEAR(rows.of(LogField::Oat)[0], 20.0, 1e-9);
    EXPECT_NEAR(rows.of(LogField::OilTemp)[0], 90.0, 1e-9);
    // The units line names fpm for IAS, a rate of climb and not a speed, so the layout's unit
    // stays and 100 reads as 100.
    EXPECT_NEAR(rows.of(LogField::Ias)[0], 100.0, 1e-9);
    // Without a units line the layout's units hold: the oil in F.
    EXPECT_NEAR(rowsOf(log("Lcl Time, E1 OilT", {"10:00:00, 212"})).of(LogField::OilTemp)[0], 100.0,
                1e-9);
}

TEST(LogChannels, EachColumnFeedsItsChannel) {
    const std::string header =
        "Lcl Date, Lcl Time, UTCOfst, IAS, TAS, GndSpd, HDG, TRK, VSpd, AltB, BaroA, AltMSL, OAT, "
        "Pitch, Roll, MagVar, E1 RPM, E1 FFlow, FQtyL, FQtyR, E1 EGT1, E1 EGT2, E1 OilP, HSIS, "
        "AfcsOn, RollM, PitchM, HCDI, NAV1";
    // Track 100 against heading 90 is 10 degrees of drift: ground speed 100·cos 10° = 98.48 and
    // lateral 100·sin 10° = 17.36. Local 23:30 at offset -06:00 is 05:30 UTC. EGT2's 1400 F is
    // (1400 − 32)·5/9 = 760 C, and 29.92 inHg is 1013.2 hPa.
    const std::string row =
        "2026-01-02, 23:30:15, -06:00, 100, 110, 100, 90, 100, -500, 4000, 29.92, 4100, 5, 3, -10, "
        "4, 2160, 10, 14, 7, 1300, 1400, 55, GPS, 1, HDG, ALT, 1.5, 110.3";
    // The options fix the expected fuel and engine values: FQtyL 14 of 28 gallons is 50 % in tank
    // 1, FQtyR 7 is 25 % in tank 4, 10 gallons an hour at 6 pounds a gallon is 60, and 2160 of
    // 2700 RPM is 80 % N1.
    LogChannelOptions o;
    o.tankCapacity = 28.0;
    o.fuelDensity = 6.0;
    o.maxRpm = 2700.0;
    const auto ch = channelsOf(rowsOf(log(header, {row})), o);
    struct Case {
        const char* channel;
        double expected;
    } cases[] = {
        {"indicated_airspeed", 100},
        {"true_airspeed", 110},
        {"gps_ground_speed", 100},
        {"ground_speed", 98.4808},  // 10 degrees of drift
        {"lateral_speed", 17.3648},
        {"heading", 90},
        {"vertical_speed", -500},
        {"indicated_altitude", 4000},
        {"altitude", 4100},
        {"baro_inhg", 29.92},
        {"baro_mb", 1013.208},
        {"static_air_temperature", 5},
        {"pitch", 3},
        {"bank", -10},
        {"magnetic_variation", 4},
        {"engine1_n1", 80},
        {"engine1_running_level", 20},
        {"engine1_generator", 1},
        {"engine1_fuel_flow", 60},
        {"fuel_flow", 60},
        {"fuel_tank1_level", 50},
        {"fuel_tank4_level", 25},
        {"fuel_tank1_capacity", 28},
        {"fuel_weight_per_gallon", 6},
        {"engine1_egt", 760},  // the hottest cylinder, 1400 F
        {"engine1_oil_pressure", 55},
        {"gps_drives_nav", 1},
        {"autopilot_on", 1},
        {"ap_heading_hold", 1},
        {"ap_nav_hold", 0},
        {"ap_altitude_hold", 1},
        {"hsi_cdi_needle", 1},  // held to full scale
        {"hsi_cdi_valid", 1},
        {"nav1_frequency", 110.3},
        {"zulu_hour", 5},
        {"zulu_minute", 30},
    };
    for (const Case& c : cases) {
        // An assertion, not an expectation, since at() below throws for a missing channel.
        ASSERT_TRUE(ch.count(c.channel)) << c.channel;
        EXPECT_NEAR(ch.at(c.channel).values[0], c.expected, 1e-3) << c.channel;
    }
    EXPECT_FALSE(ch.count("wind_speed"));  // not logged, not written
}

// With no capacity option, the largest quantity logged, 20, becomes the capacity: 20 of 20 is 100
// %, and the right tank's 9.5 in the second row is 47.5 %.
TEST(LogChannels, TankCapacityDefaultsToTheMostFuelLogged) {
    const auto ch = channelsOf(
        rowsOf(log("Lcl Time, FQtyL, FQtyR", {"10:00:00, 20, 10", "10:00:01, 19.5, 9.5"})));
    EXPECT_DOUBLE_EQ(ch.at("fuel_tank1_capacity").values[0], 20.0);
    EXPECT_DOUBLE_EQ(ch.at("fuel_tank1_level").values[0], 100.0);
    EXPECT_DOUBLE_EQ(ch.at("fuel_tank4_level").values[1], 47.5);
}

// IAS is blank in the first row and takes the first logged 90; later blanks hold the value above.
// Six blanks are held, two each in IAS, OAT and AtvWpt; VSpd, blank in every row, counts as not
// logged and adds none.
TEST(LogRows, BlankCellsHoldTheLastValue) {
    const LogRows rows = rowsOf(
        log("Lcl Time, IAS, OAT, AtvWpt, VSpd", {"10:00:00, , 10, A, ", "10:00:01, 90, , , ",
                                                 "10:00:02, , , B, ", "10:00:03, 95, 12, , "}));
    EXPECT_EQ(rows.of(LogField::Ias), (std::vector<double>{90, 90, 90, 95}));  // leading: first
    EXPECT_EQ(rows.of(LogField::Oat), (std::vector<double>{10, 10, 10, 12}));
    EXPECT_EQ(rows.of(LogText::ActiveWaypoint), (std::vector<std::string>{"A", "A", "B", "B"}));
    EXPECT_FALSE(rows.has(LogField::VerticalSpeed));  // never logged
    EXPECT_EQ(rows.cleaning.heldBlanks, 6);
}

TEST(LogRows, OutOfOrderAndRepeatedRowsAreDroppedAndCounted) {
    const LogRows rows =
        rowsOf(log("Lcl Time, IAS", {"10:00:00, 1", "10:00:01, 2", "10:00:01, 99", "10:00:03, 4",
                                     "10:00:02, 3", ", 7", "10:00:04, 5"}));
    EXPECT_EQ(rows.time, (std::vector<double>{0, 1, 3, 4}));
    EXPECT_EQ(rows.of(LogField::Ias), (std::vector<double>{1, 2, 4, 5}));
    EXPECT_EQ(rows.line, (std::vector<int>{3, 4, 6, 9}));
    EXPECT_EQ(rows.cleaning.repeated, 1);
    EXPECT_EQ(rows.cleaning.outOfOrder, 1);
    EXPECT_EQ(rows.cleaning.untimed, 1);
    EXPECT_EQ(rows.cleaning.rowsRead, 7);
}

// A clock going from 23:59:59 to 00:00:00 is taken as the next day whether the date stays, is
// absent, or is left blank after it moved; a rollover is counted only when the date does not
// already say so.
TEST(LogRows, MidnightRollsOverWithOrWithoutTheDate) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int rollovers;
    } cases[] = {
        {"date stays",
         {"2026-03-01, 23:59:59, 1", "2026-03-01, 00:00:00, 2", "2026-03-01, 00:00:01, 3"},
         1},
        {"date rolls", {"2026-03-01, 23:59:59, 1", "2026-03-02, 00:00:00, 2", ", 00:00:01, 3"}, 0},
        {"no date", {", 23:59:59, 1", ", 00:00:00, 2", ", 00:00:01, 3"}, 1},
    };
    for (const Case& c : cases) {
        const LogRows rows = rowsOf(log("Lcl Date, Lcl Time, IAS", c.rows));
        EXPECT_EQ(rows.time, (std::vector<double>{0, 1, 2})) << c.name;
        EXPECT_EQ(rows.cleaning.rollovers, c.rollovers) << c.name;
        EXPECT_EQ(rows.cleaning.outOfOrder, 0) << c.name;
    }
    // A date going back a day is out of order, not a rollover.
    const LogRows back =
        rowsOf(log("Lcl Date, Lcl Time, IAS", {"2026-03-02, 10:00:00, 1", "2026-03-01, 10:00:01, 2",
                                               "2026-03-02, 10:00:02, 3"}));
    // The second row's date is a day earlier, so that row is dropped, and the third, two seconds
    // after the first, lands at time 2.
    EXPECT_EQ(back.cleaning.outOfOrder, 1);
    EXPECT_EQ(back.time, (std::vector<double>{0, 2}));
}

// The 284 between 82 and 86 is one row out of line with both neighbours, and it becomes their
// midpoint, 84.
TEST(LogRows, AOneSecondSpikeIsSmoothedAStepIsKept) {
    const LogRows spike = rowsOf(log(
        "Lcl Time, IAS, AltB", {"10:00:00, 80, 1000", "10:00:01, 82, 1010", "10:00:02, 284, 1020",
                                "10:00:03, 86, 1030", "10:00:04, 88, 1040"}));
    EXPECT_EQ(spike.of(LogField::Ias), (std::vector<double>{80, 82, 84, 86, 88}));
    EXPECT_EQ(spike.cleaning.glitches, 1);
    // A real change lasts: two rows high is no glitch; nor is a spike across a gap.
    const LogRows step = rowsOf(
        log("Lcl Time, IAS", {"10:00:00, 80", "10:00:01, 280", "10:00:02, 280", "10:00:03, 80"}));
    EXPECT_EQ(step.of(LogField::Ias), (std::vector<double>{80, 280, 280, 80}));
    const LogRows gap =
        rowsOf(log("Lcl Time, IAS", {"10:00:00, 80", "10:00:10, 280", "10:00:20, 80"}));
    EXPECT_EQ(gap.cleaning.glitches, 0);
}

// Stands at a 1000 ft field, takes off, climbs, lands at a 1200 ft field.
const std::vector<std::string> kTrip = {
    "10:00:00, 0, 0, 1000",   "10:00:01, 0, 0, 1002",   "10:00:02, 30, 30, 1001",
    "10:00:03, 49, 49, 1003", "10:00:04, 55, 55, 1010", "10:00:05, 70, 70, 1300",
    "10:00:06, 90, 90, 1900", "10:00:07, 70, 70, 1700", "10:00:08, 52, 52, 1230",
    "10:00:09, 45, 45, 1210", "10:00:10, 10, 10, 1200", "10:00:11, 0, 0, 1200",
};

// In these rows the log reads as on the ground at 49 kt and below and airborne at 52 kt and above.
// Ground elevation 1001 lies midway between 1000 and 1002 in the two stopped rows. The height at
// row 5 is 1300 − 1001 = 299, while row 7 is measured from the arrival ground: 1700 − 1200 = 500.
TEST(GroundState, OnTheGroundUntilLiftoffAndAfterTouchdown) {
    const LogRows rows = rowsOf(log("Lcl Time, IAS, GndSpd, AltMSL", kTrip));
    const GroundState g = deriveGroundState(rows, {});
    EXPECT_TRUE(g.elevationKnown);
    EXPECT_EQ(g.onGround, (std::vector<double>{1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_NEAR(g.groundElevation[0], 1001.0, 1e-9);   // the first stationary stretch
    EXPECT_NEAR(g.groundElevation[11], 1200.0, 1e-9);  // the last one
    EXPECT_NEAR(g.heightAboveGround[5], 299.0, 1e-9);
    EXPECT_NEAR(g.heightAboveGround[7], 500.0, 1e-9);
    // Row 9 at 1210 ft is on the ground, so its height is 0 and not 10.
    EXPECT_EQ(g.heightAboveGround[9], 0.0);
    // The gear goes up above 500 ft and comes down below it.
    EXPECT_EQ(g.gear, (std::vector<double>{1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}));
    GroundRules fixed;
    fixed.fixedGear = true;
    // fixedGear keeps the gear down in every row, whatever the height.
    for (double down : deriveGroundState(rows, fixed).gear) EXPECT_EQ(down, 1.0);
}

TEST(GroundState, ALogStartedInTheAirUsesTheArrivalGround) {
    // The tail starts at row 6, 1900 ft in the air, so its only stopped stretch, 1200 ft, gives
    // the ground from the first row on.
    const std::vector<std::string> tail(kTrip.begin() + 6, kTrip.end());
    const GroundState g = deriveGroundState(rowsOf(log("Lcl Time, IAS, GndSpd, AltMSL", tail)), {});
    EXPECT_NEAR(g.groundElevation[0], 1200.0, 1e-9);
    EXPECT_EQ(g.onGround.front(), 0.0);
    EXPECT_EQ(g.onGround.back(), 1.0);
    // Never slow: no ground known, never on it.
    const GroundState air = deriveGroundState(
        rowsOf(log("Lcl Time, IAS, AltMSL", {"10:00:00, 100, 3000", "10:00:01, 100, 3100"})), {});
    EXPECT_FALSE(air.elevationKnown);
    EXPECT_EQ(air.onGround, (std::vector<double>{0, 0}));
}

// Idents are upper-cased and lose their spaces, so kab1 and KAB1 are one waypoint and WP 2 becomes
// WP2; activeFrom is the time of the row where WP2 first appears, 2 s.
TEST(LogFlightPlan, WaypointsFromTheActiveWaypointChanges) {
    const std::string header = "Lcl Time, AtvWpt, Latitude, Longitude";
    const auto plan = flightPlanFromLog(
        rowsOf(log(header, {"10:00:00, kab1, 45, 7", "10:00:01, KAB1, 45.1, 7",
                            "10:00:02, WP 2, 45.2, 7.1", "10:00:03, WP 2, 45.3, 7.2"})));
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].ident, "KAB1");
    EXPECT_EQ(plan[1].ident, "WP2");
    EXPECT_EQ(plan[1].activeFrom, 2.0);
    // Reached where the next one became active; the last at the log's end.
    EXPECT_EQ(plan[0].latitude, 45.2);
    EXPECT_EQ(plan[1].longitude, 7.2);

    // With distance and magnetic bearing: 60 nm due north, true = 355 + 5.
    const auto pointed = flightPlanFromLog(
        rowsOf(log(header + ", WptDst, WptBrg, MagVar", {"10:00:00, N1, 10, 20, 60, 355, 5"})));
    ASSERT_EQ(pointed.size(), 1u);
    // A degree of latitude is about 60 nm, so 10 + 1 = 11 within the tolerance.
    EXPECT_NEAR(pointed[0].latitude, 11.0, 2e-3);
    EXPECT_NEAR(pointed[0].longitude, 20.0, 1e-9);
}

TEST(LogFlightPlan, TheNdRangeReachesTheFarthestWaypoint) {
    // Waypoints 3 nm and 12 nm north of the start: the plan needs 20 nm.
    const std::string header = "Lcl Time, AtvWpt, Latitude, Longitude";
    const LogRows rows = rowsOf(
        log(header, {"10:00:00, A, 45, 7", "10:00:01, B, 45.05, 7", "10:00:02, B, 45.2, 7"}));
    EXPECT_EQ(ndRangeForPlan(rows, flightPlanFromLog(rows)), 20.0);
    EXPECT_EQ(ndRangeForPlan(rows, {}), 2.0);
}

// Forty one-second rows: IAS is 0, then 70 + i from row 10; AltB steps 100 ft every five rows;
// heading 350 + 2i wraps past 360 at row 5; RPM is 0 until row 12 and ground speed 0 until row 10.
// Duration 39 is the span from the first row to the last.
TEST(FlightLogImport, TheScenarioReplaysEveryChannelAtEveryRow) {
    std::vector<std::string> rows;
    for (int i = 0; i < 40; ++i) {
        char buf[128];
        // Holds, ramps, a turn through north, the engine starting at 12 s.
        std::snprintf(buf, sizeof buf, "10:%02d:%02d, %d, %d, %d, %d, %d", i / 60, i % 60,
                      i < 10 ? 0 : 60 + i, 3000 + (i / 5) * 100, (350 + 2 * i) % 360,
                      i < 12 ? 0 : 2400, i < 10 ? 0 : 70);
        rows.push_back(buf);
    }
    const std::string csv = log("Lcl Time, IAS, AltB, HDG, E1 RPM, GndSpd", rows);
    const ImportResult r = importFlightLog(csv, "t.csv", {});
    const Scenario s = parseScenario(r.scenario, "t.scn");
    EXPECT_EQ(s.duration, 39.0);
    const LogRows logged = rowsOf(csv);
    const auto series = channelsOf(logged);
    size_t checked = 0;
    // Each track must be a channel computed from the same rows. Its keys, interpolated with its
    // own blend at each row's time, must give that row's value to within 1e-8 of its size, or 1e-8
    // absolute below 1.
    for (const Track& t : s.tracks) {
        ASSERT_TRUE(series.count(t.name)) << t.name;
        const std::vector<double>& want = series.at(t.name).values;
        for (size_t i = 0; i < logged.size(); ++i) {
            // Written with nine significant digits.
            EXPECT_NEAR(interpolate(t.keys, logged.time[i], t.blend), want[i],
                        1e-8 * std::max(1.0, std::fabs(want[i])))
                << t.name << " at " << i;
        }
        ++checked;
    }
    // With the name check above, an equal count means no channel was left without a track.
    EXPECT_EQ(checked, series.size());
    // Held stretches need no keyframe per row.
    for (const Track& t : s.tracks) {
        if (t.name == "indicated_altitude") {
            // AltB holds each value for five rows, eight stretches in forty rows, so a key per
            // change stays well under twenty.
            EXPECT_LT(t.keys.size(), 20u);
        }
    }
    EXPECT_NE(r.summary.find("40 of 40 rows used"), std::string::npos) << r.summary;
}

TEST(FlightLogImport, BadLogsAreRefusedNamingTheLine) {
    struct Case {
        const char* name;
        std::string csv;
        const char* message;
    } cases[] = {
        {"header missing", "#units\n10:00:00, 80\n", "t.csv:2: no header line"},
        {"nothing but notes", "#a\n\n#b\n", "t.csv: no header line"},
        {"no time column", "Lcl Date, IAS\n2026-01-01, 80\n", "t.csv: no time column"},
        {"non-numeric cell", "Lcl Time, IAS\n10:00:00, 80\n10:00:01, fast\n",
         "t.csv:3: column \"IAS\": expected a number, got \"fast\""},
        {"latitude off the earth", "Lcl Time, Latitude\n10:00:00, 91\n",
         "t.csv:2: column \"Latitude\": expected a value in range, got \"91\""},
        {"bad time", "Lcl Time, IAS\n25:00:00, 80\n",
         "t.csv:2: column \"Lcl Time\": expected hh:mm:ss"},
        {"bad date", "Lcl Date, Lcl Time\n2026-13-01, 10:00:00\n", "t.csv:2: column \"Lcl Date\""},
        {"too many cells", "Lcl Time, IAS\n10:00:00, 80, 3\n", "t.csv:2: the row has 3 cells"},
        {"open quote", "Lcl Time, AtvWpt\n10:00:00, \"AB\n", "t.csv:2: a quote is left open"},
        {"no usable rows", "Lcl Time, IAS\n, 80\n , 90\n", "t.csv: no usable rows"},
        {"header only", "Lcl Time, IAS\n", "t.csv: no usable rows"},
        {"more than a day", "Lcl Date, Lcl Time\n2026-01-01, 10:00:00\n2026-01-03, 10:00:00\n",
         "a replay is at most 24 hours"},
    };
    for (const Case& c : cases) {
        try {
            importFlightLog(c.csv, "t.csv", {});
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// The repeated 10:00:00 and out-of-order 09:00:00 rows carry junk in IAS; the import succeeds only
// if rows are dropped before their cells are parsed.
TEST(FlightLogImport, DroppedRowsAreNotReadSoTheirCellsCannotStopTheImport) {
    const ImportResult r = importFlightLog(
        "Lcl Time, IAS\n10:00:00, 80\n10:00:00, junk\n09:00:00, junk\n10:00:01, 81\n", "t.csv", {});
    EXPECT_NE(r.summary.find("1 out of order, 1 repeated"), std::string::npos) << r.summary;
}

}  // namespace
