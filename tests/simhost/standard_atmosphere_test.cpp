/*
 * Checks the standard-atmosphere helpers against tabulated values: temperature and pressure ratio
 * by altitude, speed of sound by temperature, and Mach number from calibrated airspeed and
 * altitude. The cases also fix behaviour at the edges. The temperature holds at -56.5 °C from
 * 36089 to 45000 ft, and the Mach conversion stays exact through Mach 1. Inputs out of range or
 * not a number stay finite, with zero Mach for an airspeed that is not positive and temperatures
 * clamped as at 65617 ft and -5000 ft.
 */
#include "simhost/standard_atmosphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace simhost {
namespace {

TEST(StandardAtmosphere, TemperatureAndPressureByAltitude) {
    struct Case {
        double ft, celsius, ratio;
    } cases[] = {
        {0, 15.0, 1.0},          {5000, 5.094, 0.8320},   {10000, -4.812, 0.6877},
        {36089, -56.50, 0.2234}, {45000, -56.50, 0.1455}, {-1000, 16.98, 1.0367},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(standardTemperature(c.ft), c.celsius, 0.01) << c.ft;
        EXPECT_NEAR(pressureRatio(c.ft), c.ratio, 0.0005) << c.ft;
    }
    EXPECT_NEAR(speedOfSound(15.0), 661.48, 0.01);
    EXPECT_NEAR(speedOfSound(-56.5), 573.57, 0.01);
}

TEST(StandardAtmosphere, MachFromCalibratedAirspeed) {
    // At sea level calibrated airspeed is true airspeed, below and above Mach 1.
    for (double mach : {0.2, 0.5, 0.99, 1.0, 1.01, 1.5, 2.0}) {
        // 661.4786 kn is the sea-level speed of sound checked above, so mach times it is the
        // calibrated airspeed for that Mach at 0 ft.
        EXPECT_NEAR(machFromCalibrated(mach * 661.4786, 0.0), mach, 1e-6) << mach;
    }
    // Flight-manual figures on a standard day.
    EXPECT_NEAR(machFromCalibrated(250, 10000), 0.452, 0.001);
    EXPECT_NEAR(machFromCalibrated(300, 35000), 0.874, 0.001);
    // The same calibrated airspeed is a higher Mach number higher up.
    double last = 0.0;
    for (double ft = 0; ft <= 60000; ft += 5000) {
        const double m = machFromCalibrated(450, ft);
        EXPECT_GT(m, last) << ft;
        last = m;
    }
    EXPECT_GT(last, 1.0);
}

TEST(StandardAtmosphere, OutOfRangeInputsStayFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(machFromCalibrated(0.0, 10000), 0.0);
    EXPECT_EQ(machFromCalibrated(-50.0, 10000), 0.0);
    EXPECT_EQ(machFromCalibrated(nan, 10000), 0.0);
    EXPECT_TRUE(std::isfinite(machFromCalibrated(300, nan)));
    EXPECT_TRUE(std::isfinite(machFromCalibrated(300, 1e12)));
    EXPECT_EQ(standardTemperature(1e12), standardTemperature(65617));
    EXPECT_EQ(standardTemperature(-1e12), standardTemperature(-5000));
}

}  // namespace
}  // namespace simhost
