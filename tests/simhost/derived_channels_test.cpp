// The aircraft a scenario describes, as the host serves it: what it is with
// nothing set, and the channels it derives from the ones a scenario sets.
#include "simhost/derived_channels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simhost/aircraft_vars.h"
#include "simhost/simulator.h"

namespace simhost {
namespace {

// One window with one fixture gauge. The tests read channel values directly and never draw it.
const char* kPanel = "[Window00]\nsize=64,64\ngauge00=fixture_gauges!Test Gauge, 0, 0\n";

// The host at one moment of a scenario, without serving the gauges.
class Aircraft {
  public:
    // A 10 s duration is put before every scenario. The host then advances to the frame nearest
    // `time` at 18 frames per second, so time 5.0 gives llround(90.0) = frame 90.
    explicit Aircraft(const std::string& scenario, double time = 0.0)
        : sim_(parsePanel(kPanel, "p.ini"), parseScenario("duration 10\n" + scenario, "s.scn"),
               RunSettings{GAUGE_MODULE_DIR, 18.0}) {
        sim_.advance(static_cast<int64_t>(std::llround(time * sim_.rate())));
    }
    // Token channels are tried first, and only the first matching entry is decoded. When none
    // matches, the name is read as an aircraft variable channel in knots, so any name passed here
    // must be one or the other.
    double operator()(const std::string& channel) const {
        const auto& entries = findChannel(channel);
        if (entries.empty()) {
            return sim_.aircraftVarget(findAircraftVarChannel(channel)->id, unitsEnum("knot"), 0);
        }
        return decodeValue(*entries.front(), sim_.variables().value(entries.front()->token));
    }
    // Returns a token's stored number without decoding, so a raw write can be checked as given.
    double field(int token) const { return sim_.variables().value(token).n; }

  private:
    Simulator sim_;
};

TEST(StartingAircraft, PoweredAtRestOnTheGround) {
    const Aircraft a("");
    EXPECT_EQ(a("battery_on"), 1.0);
    EXPECT_EQ(a("on_ground"), 1.0);
    EXPECT_EQ(a("gear_nose"), 1.0);
    EXPECT_EQ(a("baro_inhg"), 29.92);
    for (const char* ch :
         {"altitude", "indicated_altitude", "height_above_ground", "ground_elevation",
          "indicated_airspeed", "true_airspeed", "ground_speed", "lateral_speed",
          "gps_ground_speed", "mach", "pitch", "bank", "vertical_speed"}) {
        EXPECT_EQ(a(ch), 0.0) << ch;
    }
    EXPECT_NEAR(a("static_air_temperature"), 15.0, 1e-9);
    EXPECT_NEAR(a("total_air_temperature"), 15.0, 1e-9);
}

TEST(StartingAircraft, StandingOnHighGround) {
    // With only the ground elevation set, the aircraft sits on the ground, so its altitudes follow
    // the elevation and its height stays 0.
    const Aircraft a("0 set ground_elevation 2871\n");
    EXPECT_NEAR(a("altitude"), 2871.0, 1e-6);
    EXPECT_NEAR(a("indicated_altitude"), 2871.0, 1e-6);
    EXPECT_EQ(a("height_above_ground"), 0.0);
    EXPECT_EQ(a("on_ground"), 1.0);
}

// Any one of the three altitudes plus the ground elevation fixes the other two: 4271 - 2871 = 1400
// ft above ground.
TEST(DerivedChannels, AltitudesAgreeWhicheverOneIsSet) {
    struct Case {
        const char* scenario;
        double altitude, indicated, height;
    } cases[] = {
        {"0 set indicated_altitude 4271\n0 set ground_elevation 2871\n", 4271, 4271, 1400},
        {"0 set height_above_ground 1400\n0 set ground_elevation 2871\n", 4271, 4271, 1400},
        {"0 set altitude 4271\n0 set ground_elevation 2871\n", 4271, 4271, 1400},
        // Below the ground the radio height stays at 0.
        {"0 set altitude 100\n0 set ground_elevation 500\n", 100, 100, 0},
    };
    for (const Case& c : cases) {
        const Aircraft a(c.scenario);
        EXPECT_NEAR(a("altitude"), c.altitude, 1e-6) << c.scenario;
        EXPECT_NEAR(a("indicated_altitude"), c.indicated, 1e-6) << c.scenario;
        EXPECT_NEAR(a("height_above_ground"), c.height, 1e-6) << c.scenario;
        // on_ground is 1 exactly when the height is not above 0.
        EXPECT_EQ(a("on_ground"), c.height > 0 ? 0.0 : 1.0) << c.scenario;
    }
}

TEST(DerivedChannels, FollowTheKeyframesFrameByFrame) {
    // Climbs from 0 to 1000 ft over 10 s. At 5 s the interpolated height is 500 ft and the
    // aircraft is airborne.
    const char* climb = "0 set indicated_altitude 0\n10 set indicated_altitude 1000\n";
    EXPECT_EQ(Aircraft(climb, 0.0)("on_ground"), 1.0);
    const Aircraft halfway(climb, 5.0);
    EXPECT_NEAR(halfway("height_above_ground"), 500.0, 1e-6);
    EXPECT_EQ(halfway("on_ground"), 0.0);
}

TEST(DerivedChannels, AirDataFromIndicatedAirspeedAndAltitude) {
    // 250 kt calibrated at 10000 ft on a standard day: Mach 0.45, 289 kt true.
    const Aircraft a("0 set indicated_airspeed 250\n0 set indicated_altitude 10000\n");
    // The standard lapse of about 1.98 degrees per 1000 ft gives 15 - 19.8 = -4.8 at 10000 ft.
    EXPECT_NEAR(a("static_air_temperature"), -4.81, 0.01);
    EXPECT_NEAR(a("mach"), 0.452, 0.001);
    EXPECT_NEAR(a("true_airspeed"), 288.7, 0.2);
    // Total temperature is the static temperature in kelvin multiplied by 1 + 0.2 M squared,
    // converted back to Celsius.
    EXPECT_NEAR(a("total_air_temperature"), (-4.81 + 273.15) * (1 + 0.2 * 0.452 * 0.452) - 273.15,
                0.05);
    // Still air: the ground speed is the true airspeed.
    EXPECT_NEAR(a("ground_speed"), a("true_airspeed"), 1e-6);
    EXPECT_NEAR(a("gps_ground_speed"), a("true_airspeed"), 1e-6);
    EXPECT_NEAR(a("lateral_speed"), 0.0, 1e-9);
}

// Wind direction is where the wind blows from, and the heading is 100 true. Wind from 100 at 20 kt
// takes 20 off the 150 kt, wind from 280 adds 20, and wind from 10 or 190 gives the full 20
// sideways, positive when it comes from the left.
TEST(DerivedChannels, GroundSpeedAndDriftFromTheWind) {
    struct Case {
        const char* wind;
        double along, across;
    } cases[] = {
        {"0 set wind_direction 100\n0 set wind_speed 20\n", 130, 0},    // on the nose
        {"0 set wind_direction 280\n0 set wind_speed 20\n", 170, 0},    // from behind
        {"0 set wind_direction 10\n0 set wind_speed 20\n", 150, 20},    // from the left
        {"0 set wind_direction 190\n0 set wind_speed 20\n", 150, -20},  // from the right
    };
    for (const Case& c : cases) {
        // Heading 090 magnetic with 10 degrees east variation: 100 true.
        const Aircraft a(std::string("0 set heading 90\n0 set magnetic_variation 10\n"
                                     "0 set true_airspeed 150\n") +
                         c.wind);
        EXPECT_NEAR(a("true_heading"), 100.0, 1e-9);
        EXPECT_NEAR(a("ground_speed"), c.along, 1e-6) << c.wind;
        EXPECT_NEAR(a("lateral_speed"), c.across, 1e-6) << c.wind;
        // The GPS ground speed is the length of the along and across components together.
        EXPECT_NEAR(a("gps_ground_speed"), std::hypot(c.along, c.across), 1e-6) << c.wind;
    }
}

TEST(DerivedChannels, ASetChannelWinsAndTheOnesAfterItFollowIt) {
    {
        const Aircraft a(
            "0 set indicated_airspeed 150\n0 set ground_speed 100\n0 set heading 350\n"
            "0 set true_heading 10\n0 set on_ground 1\n0 set indicated_altitude 500\n");
        // Set values hold over derived ones. The ground speed and true heading stay as set, and
        // the GPS speed follows the set ground speed. on_ground stays 1 even with a 500 ft height,
        // while the true airspeed is still derived from 150 indicated.
        EXPECT_NEAR(a("ground_speed"), 100.0, 1e-6);
        EXPECT_NEAR(a("gps_ground_speed"), 100.0, 1e-6);
        EXPECT_NEAR(a("true_heading"), 10.0, 1e-9);
        EXPECT_EQ(a("on_ground"), 1.0);
        EXPECT_NEAR(a("height_above_ground"), 500.0, 1e-6);
        EXPECT_GT(a("true_airspeed"), 150.0);
    }
    // Set later in the run: the first keyframe's value holds from the start.
    EXPECT_NEAR(Aircraft("5 set mach 0.5\n")("mach"), 0.5, 1e-9);
    // A raw field is not overwritten.
    EXPECT_EQ(Aircraft("0 set indicated_airspeed 150\n0 raw 551 77\n").field(551), 77.0);
}

// Values large enough that their squares overflow a double must still give a finite result on
// every derived channel.
TEST(DerivedChannels, AbsurdInputsGiveFiniteValues) {
    const Aircraft a(
        "0 set indicated_airspeed 1e300\n0 set indicated_altitude -1e300\n"
        "0 set wind_speed 1e308\n0 set wind_direction 45\n0 set heading 1e300\n");
    for (const Derivation& d : derivations()) EXPECT_TRUE(std::isfinite(a(d.channel))) << d.channel;
}

// Each derivation must fill a name that resolves as either a token channel or an aircraft variable
// channel, which is what operator() relies on.
TEST(DerivedChannels, EveryOneFillsAChannel) {
    for (const Derivation& d : derivations()) {
        EXPECT_TRUE(!findChannel(d.channel).empty() || findAircraftVarChannel(d.channel))
            << d.channel;
    }
}

}  // namespace
}  // namespace simhost
