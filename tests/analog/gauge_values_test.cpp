// What the analog instruments show for given simulation values.
#include "analog/gauge_values.h"

#include <gtest/gtest.h>

#include <string>

namespace analog {
namespace {

TEST(GaugeValues, AirspeedNeedleHasAFloorOf40Knots) {
    struct Case {
        double ias, needle;
    } cases[] = {{30, 40}, {40, 40}, {-5, 40}, {40.5, 40.5}, {250, 250}, {900, 900}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(airspeedNeedle(c.ias), c.needle) << c.ias;
}

TEST(GaugeValues, MachRingTurnsByTableMachLessMachFlown) {
    struct Case {
        double ias, mach, degrees;
    } cases[] = {
        {0, 0, 0},                       // first row
        {150, 0.6, 0},                   // on a row, flying the table's Mach
        {150, 0.5, 15},                  // (0.6 - 0.5) x 150
        {250, 1.0, (1.08 - 1.0) * 150},  // half-way from 200 (0.9) to 300 (1.26)
        {799, 2.0, (2.1 + 0.99 * 0.13 - 2.0) * 150},
        // From the last row on the ring holds 2.23, with no jump at 800 kt.
        {800, 1.0, (2.23 - 1.0) * 150},
        {900, 0.5, (2.23 - 0.5) * 150},
        {-10, 0.1, -15},  // below the table too
    };
    for (const Case& c : cases)
        EXPECT_NEAR(machRingAngle(c.ias, c.mach), c.degrees, 1e-9) << c.ias << " kt " << c.mach;
}

TEST(GaugeValues, AltimeterNeedleAndDrumsRollLikeACounter) {
    struct Case {
        double feet, needle, tenThousands, thousands, hundreds;
    } cases[] = {
        {0, 0, 10, 10, 10},          {500, 5, 10, 10, 5},
        {12950, 9.5, 9, 7.5, 0.5},                             // thousands rolling from 2 to 3
        {9980, 9.8, 9.2, 0.2, 0.2},                            // all three rolling
        {19950, 9.5, 8.5, 0.5, 0.5}, {12850, 8.5, 9, 8, 1.5},  // no roll before the last hundred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        const AltimeterDrums d = altimeterDrums(c.feet);
        EXPECT_NEAR(altimeterNeedle(c.feet), c.needle, 1e-9);
        EXPECT_NEAR(d.tenThousands, c.tenThousands, 1e-9);
        EXPECT_NEAR(d.thousands, c.thousands, 1e-9);
        EXPECT_NEAR(d.hundreds, c.hundreds, 1e-9);
    }
}

TEST(GaugeValues, IndexerBarsCounterAndText) {
    struct Aoa {
        double mps, picture;
    } aoa[] = {{2, 1}, {-2, 2}, {0, 0}, {1.5, 0}, {-1.5, 0}, {1.51, 1}};
    for (const Aoa& c : aoa) EXPECT_EQ(aoaPicture(c.mps), c.picture) << c.mps;

    struct Bar {
        double attitude, command, bar;
    } bars[] = {{0, 30, -25}, {30, 0, 25}, {10, 4, 6}, {-20, 10, -25}};
    for (const Bar& c : bars) EXPECT_EQ(flightDirectorBar(c.attitude, c.command), c.bar);
    // Flight director 30 degrees off: the bar stops 25 x 3 = 75 pixels out.
    EXPECT_EQ(flightDirectorBar(0, 30) * -3.0, 75);

    EXPECT_DOUBLE_EQ(fuelFlowCounter(0), 10);       // digit 0
    EXPECT_DOUBLE_EQ(fuelFlowCounter(7000), 3);     // digit 7
    EXPECT_DOUBLE_EQ(fuelFlowCounter(12500), 7.5);  // thousands 2, half-way to 3
    EXPECT_NEAR(rpmUnits(97), 7, 1e-9);

    char text[16];
    baroText(29.92, text, sizeof text);
    EXPECT_EQ(std::string(text), "29.92");
    baroText(1.5, text, sizeof text);
    EXPECT_EQ(std::string(text), " 1.50");
}

}  // namespace
}  // namespace analog
