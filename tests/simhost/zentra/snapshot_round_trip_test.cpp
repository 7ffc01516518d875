// Values set in natural units in a scenario come out of the snapshot getters
// as the same numbers: the host's encodings and the sampler's conversions
// undo each other, group by group.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "simhost/frame_loop.h"
#include "simhost/panels_table.h"
#include "simhost/simulator.h"
#include "zentra/host_access/host_access.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {
namespace {

// channel is the scenario's set name and value is written at time 0. getter reads the sampled
// snapshot, and tolerance defaults to 1e-6 unless a case widens it.
struct Case {
    const char* channel;
    double value;
    std::function<double()> getter;
    double tolerance = 1e-6;
};

// Flies a one-second scenario and samples the host with this process's
// sampler after every frame, as the MainGauge does in the module.
class RoundTrip {
  public:
    // The panel holds only the MainGauge. The run steps and samples every frame from 0 to
    // lastFrame, so the getters afterwards read the values of the last frame.
    explicit RoundTrip(const std::string& scenario)
        : sim_(simhost::parsePanel("[Window00]\nsize=64,64\ngauge00=zentra!MainGauge, 0, 0\n",
                                   "round_trip.ini"),
               simhost::parseScenario(scenario, "round_trip.scn"),
               simhost::RunSettings{GAUGE_MODULE_DIR, 18.0}),
          loop_(sim_) {
        // The panels table must be installed in ImportTable before the loop starts, because
        // sampling reaches the host through it. The snapshot is reset so values from an earlier
        // RoundTrip cannot pass for this run's.
        table_ = simhost::makePanelsTable();
        ImportTable.panels.table = &table_;
        liveSnapshot() = SimSnapshot{};
        loop_.start();
        for (int64_t f = 0; f <= sim_.lastFrame(); ++f) {
            loop_.step(f);
            sampleFrame();
        }
    }
    // finish runs first, while the table is still installed. The pointer is then cleared so
    // nothing reaches table_ after this object is gone.
    ~RoundTrip() {
        loop_.finish();
        ImportTable.panels.table = nullptr;
    }

  private:
    // sim_ must be declared before loop_ because loop_ is built from sim_ in the initialiser list
    // and members are initialised in declaration order.
    simhost::Simulator sim_;
    simhost::FrameLoop loop_;
    host::PanelsTable table_;
};

// Values go through the default stream precision of six significant digits, so 245.5 is written as
// 245.5, but a value with more digits would be rounded before the host sees it.
std::string scenarioOf(const std::vector<Case>& cases, const std::string& extra = "") {
    std::ostringstream s;
    s << "duration 1\n" << extra;
    for (const Case& c : cases) s << "0 set " << c.channel << " " << c.value << "\n";
    return s.str();
}

void expectRoundTrip(const std::vector<Case>& cases, const std::string& extra = "") {
    // The getters are called while run is still alive, so they read the snapshot this run sampled.
    RoundTrip run(scenarioOf(cases, extra));
    for (const Case& c : cases) {
        EXPECT_NEAR(c.getter(), c.value, c.tolerance) << c.channel;
    }
}

TEST(SnapshotRoundTrip, AirDataAndAttitude) {
    expectRoundTrip({
        {"on_ground", 0, [] { return OnGround(); }},
        {"indicated_airspeed", 245.5, [] { return IndicatedAirspeed(); }},
        {"maximum_speed", 350, [] { return MaximumSpeed(); }},
        {"mach", 0.82, [] { return Mach(); }, 1e-4},
        {"vertical_speed", -1500, [] { return VerticalSpeed(); }},
        {"indicated_altitude", 12345, [] { return IndicatedAltitude(); }},
        {"ground_elevation", 1200, [] { return GroundElevation(); }, 1e-3},
        {"baro_mb", 1005.5, [] { return BaroSettingMb(); }},
        {"baro_inhg", 29.7, [] { return BaroSettingInHg(); }},
        {"static_air_temperature", -23, [] { return StaticAirTemperature(); }},
        {"total_air_temperature", 12, [] { return TotalAirTemperature(); }},
        {"wind_speed", 35, [] { return WindSpeed(); }},
        // The snapshot keeps the host's sense: nose down positive.
        {"pitch", 4.5, [] { return -PitchAngle(); }},
        {"bank", -12.5, [] { return BankAngle(); }},
        {"heading", 123, [] { return Heading(); }},
        {"true_heading", 133, [] { return TrueHeading(); }},
        {"slip_ball", 0.5, [] { return SlipBall(); }},
        {"ground_speed", 300, [] { return GroundSpeed(); }},
        {"gps_ground_speed", 301, [] { return GpsGroundSpeed(); }},
        {"latitude", 47.25, [] { return AircraftPosition().latitude; }, 1e-4},
        {"longitude", -122.5, [] { return AircraftPosition().longitude; }, 1e-4},
        {"altitude", 12000, [] { return AircraftPosition().altitude; }, 1e-3},
        {"true_airspeed", 380, [] { return TrueAirspeed(); }},
    });
}

TEST(SnapshotRoundTrip, WindIsShownMagnetic) {
    RoundTrip run("duration 1\n0 set wind_direction 270\n0 set magnetic_variation 10\n");
    // 270 true less 10 of variation gives 260 magnetic.
    EXPECT_NEAR(WindDirection(), 260.0, 1e-6);
}

TEST(SnapshotRoundTrip, RadiosWithFrequencyTexts) {
    RoundTrip run(
        "duration 1\n0 set nav1_frequency 110.80\n0 set nav2_frequency 117.95\n"
        "0 set adf_frequency 1350.5\n0 text nav1_ident BOI\n0 text adf_ident XY\n"
        "0 text waypoint_id KSEA\n0 set nav1_course 280\n0 set nav2_course 45\n"
        "0 set nav1_dme 12.5\n0 set nav2_dme 4.2\n0 set vor1_bearing 30\n"
        "0 set adf_relative_bearing 90\n0 set heading 300\n0 set marker 3\n"
        "0 set waypoint_distance 25.5\n0 set waypoint_bearing 75\n0 set zulu_hour 14\n"
        "0 set zulu_minute 5\n");
    // NAV frequency texts carry three decimals (110.80 becomes "110.800"); the ADF text carries
    // two (1350.5 becomes "1350.50").
    EXPECT_STREQ(Nav1FrequencyText(), "110.800");
    EXPECT_STREQ(Nav2FrequencyText(), "117.950");
    EXPECT_STREQ(AdfFrequencyText(), "1350.50");
    EXPECT_STREQ(NavIdent(1), "BOI");
    EXPECT_STREQ(AdfIdent(), "XY");
    EXPECT_STREQ(WaypointId(), "KSEA");
    EXPECT_EQ(NavCourse(1), 280);
    EXPECT_EQ(NavCourse(2), 45);
    EXPECT_NEAR(NavDmeDistance(1), 12.5, 1e-9);
    EXPECT_NEAR(NavDmeDistance(2), 4.2, 1e-9);
    EXPECT_NEAR(Vor1Bearing(), 30.0, 1e-9);
    // The ADF bearing is heading plus relative bearing wrapped to 360: 300 + 90 = 390, which gives
    // 30.
    EXPECT_NEAR(AdfBearing(), 30.0, 1e-9);
    // marker 3 in the scenario reads as the inner marker.
    EXPECT_TRUE(InnerMarker());
    EXPECT_NEAR(WaypointDistance(), 25.5, 1e-6);
    EXPECT_EQ(WaypointBearing(), 75);
    // The minute is zero-padded: 14 and 5 give "14:05".
    EXPECT_STREQ(ZuluClockText(), "14:05");
}

TEST(SnapshotRoundTrip, AutopilotAndFlightDirector) {
    expectRoundTrip({
        {"autopilot_on", 1, [] { return AutopilotOn(); }},
        {"ap_heading_hold", 1, [] { return ApHeadingHold(); }},
        {"ap_heading", 270, [] { return ApHeading(); }},
        {"ap_altitude", 15000, [] { return ApAltitude(); }},
        {"ap_speed", 250, [] { return ApSpeed(); }},
        {"ap_mach", 0.78, [] { return ApMach(); }},
        {"autothrottle_armed", 1, [] { return AutothrottleArmed(); }},
        {"flight_director_on", 1, [] { return FlightDirectorOn(); }},
        {"decision_height", 200, [] { return DecisionHeight(); }},
    });
}

// The attitude display centres the bars on (BankAngle + FlightDirectorBank,
// FlightDirectorPitch - PitchAngle): zero when the aircraft holds the command,
// and towards the command otherwise (right and up are positive x, negative y).
TEST(SnapshotRoundTrip, FlightDirectorCentresOnTheCommandedAttitude) {
    {
        RoundTrip run(
            "duration 1\n0 set pitch 4.5\n0 set bank -12.5\n"
            "0 set flight_director_pitch 4.5\n0 set flight_director_bank -12.5\n");
        // Both were set to -12.5, yet the sum is zero, so one of the two bank getters reports the
        // opposite sense; the second block shows it is FlightDirectorBank.
        EXPECT_NEAR(BankAngle() + FlightDirectorBank(), 0.0, 1e-9);
        EXPECT_NEAR(FlightDirectorPitch() - PitchAngle(), 0.0, 1e-9);
    }
    // Level, commanded 5 degrees nose up and 20 right: the bars sit up and right.
    RoundTrip run("duration 1\n0 set flight_director_pitch 5\n0 set flight_director_bank 20\n");
    // flight_director_bank 20 reads back as -20, so the negated sum is 20.
    EXPECT_NEAR(-(BankAngle() + FlightDirectorBank()), 20.0, 1e-9);
    // flight_director_pitch 5 reads back as -5, in the same nose-down-positive sense as
    // PitchAngle, so the difference is -5.
    EXPECT_NEAR(FlightDirectorPitch() - PitchAngle(), -5.0, 1e-9);
}

// What the host derives reaches the displays: a radio height in the air and a
// flight path angle from the vertical speed and the derived ground speed.
TEST(SnapshotRoundTrip, DerivedAirDataReachTheSnapshot) {
    RoundTrip run(
        "duration 1\n0 set indicated_altitude 5000\n0 set ground_elevation 1000\n"
        "0 set indicated_airspeed 150\n0 set vertical_speed -800\n");
    EXPECT_EQ(OnGround(), 0);
    // 5000 ft indicated over 1000 ft of ground gives a height of 4000.
    EXPECT_EQ(HeightAboveLastGroundInt(), 4000);
    // With no ground speed set, the derived ground speed equals the true airspeed; at 5000 ft, TAS
    // exceeds the indicated 150.
    EXPECT_NEAR(GroundSpeed(), TrueAirspeed(), 1e-6);
    EXPECT_GT(TrueAirspeed(), 160.0);
    // -800 ft/min is -4.064 m/s, and knots become m/s by 1852/3600. The angle is compared in
    // radians, as atan2 gives it.
    const double climbMps = -800 * 0.3048 / 60, groundMps = GroundSpeed() * 1852.0 / 3600;
    EXPECT_NEAR(FlightPathAngle(), std::atan2(climbMps, groundMps), 1e-4);
}

TEST(SnapshotRoundTrip, AirframeGearAndDoors) {
    expectRoundTrip({
        {"parking_brake", 1, [] { return ParkingBrake(); }},
        {"spoiler_left", 0.5, [] { return SpoilerLeft(); }},
        {"flap_handle", 2, [] { return FlapHandle(); }},
        {"flap_angle", 20, [] { return FlapAngle(); }},
        {"slat_angle", 15, [] { return SlatAngle(); }},
        {"landing_lights", 1, [] { return LandingLights(); }},
        {"door_a", 1, [] { return DoorOpenA(); }},
        {"door_b", 1, [] { return DoorOpenB(); }},
        {"stall_warning", 1, [] { return StallWarning(); }},
    });
    {
        // Each RoundTrip sits in its own block, so only one run at a time owns the shared
        // ImportTable and live snapshot.
        RoundTrip up("duration 1\n0 set gear 0\n");
        EXPECT_TRUE(GearAllUp());
    }
    {
        RoundTrip down("duration 1\n0 set gear 1\n");
        EXPECT_TRUE(GearAllDown());
    }
    RoundTrip moving("duration 1\n0 set gear 1\n0 set gear_nose 0.5\n");
    EXPECT_EQ(GearState(2), 1);
}

TEST(SnapshotRoundTrip, EnginesWithTemperaturesFromRankine) {
    expectRoundTrip({
        {"engine_count", 2, [] { return EngineCount(); }},
        {"engine1_n1", 62.5, [] { return N1(0); }},
        {"engine2_n1", 100, [] { return N1(1); }},
        {"engine2_n2", 95, [] { return N2(1); }},
        {"engine1_epr", 1.3, [] { return EPR(0); }},
        {"engine1_itt", 650, [] { return ITT(0); }, 1e-6},
        {"engine2_egt", 520, [] { return EGT(1); }, 1e-6},
        {"engine1_oil_temperature", 85, [] { return OilTemp(0); }, 1e-6},
        {"engine2_fuel_flow", 2500, [] { return FF(1); }},
        {"engine1_oil_quantity", 90, [] { return OilQty(0); }, 1e-3},
        {"engine1_oil_pressure", 55, [] { return OilPress(0); }, 1e-3},
        {"engine2_hydraulic_pressure", 3000, [] { return HydPress(1); }, 1e-2},
        {"engine1_hydraulic_quantity", 80, [] { return HydQty(0); }},
        {"engine1_torque", 40, [] { return Torque(0); }},
        {"engine1_fuel_pressure", 2500, [] { return FuelPress(0); }},
        {"engine2_fire", 1, [] { return EngineFire(1); }},
    });
    // CEPR from N1 with the default mapping; the third engine is not fitted.
    EXPECT_NEAR(CEPR(0), 1.4, 1e-9);
    // The default mapping gives 1.4 at 62.5 % N1 and 1.8 at 100 %. Engine index 2 reads 0 because
    // engine_count is 2.
    EXPECT_NEAR(CEPR(1), 1.8, 1e-9);
    EXPECT_EQ(CEPR(2), 0.0);
    // 2500 lb/h × 0.4536 = 1134 in metric.
    EXPECT_NEAR(FFMetric(1), 2500 * 0.4536, 1e-6);
}

TEST(SnapshotRoundTrip, FuelTanks) {
    RoundTrip run(
        "duration 1\n0 set fuel_weight_per_gallon 6.7\n"
        "0 set fuel_tank1_level 100\n0 set fuel_tank1_capacity 100\n"
        "0 set fuel_tank4_level 50\n0 set fuel_tank4_capacity 100\n"
        "0 set fuel_tank7_level 25\n0 set fuel_tank7_capacity 200\n");
    // Levels are percentages of capacity in gallons at 6.7 lb a gallon. Tank 1 at 100 % of 100
    // gives 670. Tank 4 at 50 % of 100 and tank 7 at 25 % of 200 each give 50 gal, or 335.
    EXPECT_NEAR(LeftFuel(), 670.0, 0.01);
    EXPECT_NEAR(RightFuel(), 335.0, 0.01);
    EXPECT_NEAR(CenterFuel(), 335.0, 0.01);
    // The three tanks sum to 670 + 335 + 335 = 1340.
    EXPECT_NEAR(TotalFuel(), 1340.0, 0.02);
    EXPECT_NEAR(TotalFuelKg(), 1340.0 * 0.4536, 0.01);
}

TEST(SnapshotRoundTrip, PowerAndLighting) {
    {
        // A battery and lighting mode 4 give powered displays and night lighting.
        RoundTrip run("duration 1\n0 set battery_on 1\n0 set panel_lighting 4\n");
        EXPECT_TRUE(IsPowered());
        EXPECT_EQ(LightingMode(), 4);
        EXPECT_TRUE(IsNightLighting());
    }
    // An engine running up powers the displays 14 frames after it passes 13.
    RoundTrip run("duration 1\n0 set battery_on 0\n0 set engine1_running_level 20\n");
    // The counter gains one per sampled frame while the engine runs: 19 for the 19 frames of the
    // one-second run.
    EXPECT_EQ(EngineStartCounter(0), 19.0);  // frames 0 .. 18
    EXPECT_TRUE(IsPowered());
}

}  // namespace
}  // namespace zentra
