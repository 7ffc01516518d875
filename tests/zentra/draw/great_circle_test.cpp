/*
 * Checks greatCircle, which writes the distance in nautical miles and a bearing through its
 * pointers and returns that same bearing. The bearing is compared only after trueBearingDegrees
 * converts it and the result is reduced modulo 360. Equal points give zero for both.
 */
#include "zentra/draw/great_circle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zentra {
namespace {

TEST(GreatCircle, DistanceAndTurnedBearingBetweenPoints) {
    struct Case {
        double lat1, lon1, lat2, lon2;
        double nm, trueBearing;
    } cases[] = {
        {0, 0, 1, 0, 60.0, 0},     // north: a degree of latitude is 60 nm
        {0, 0, 0, 1, 60.0, 90},    // east
        {1, 0, 0, 0, 60.0, 180},   // south
        {0, 0, 0, -1, 60.0, 270},  // west
        {47, -122, 47.5, -121, 50.583628, 53.258505},
        {0, 179.5, 0, -179.5, 60.0, 90},  // across the date line
    };
    for (const Case& c : cases) {
        float d = -1, b = -1;
        const float r = greatCircle(c.lat1, c.lon1, c.lat2, c.lon2, &d, &b);
        EXPECT_EQ(r, b);
        EXPECT_NEAR(d, c.nm, 1e-3) << c.lat2 << "," << c.lon2;
        EXPECT_NEAR(std::fmod(trueBearingDegrees(b), 360.0), c.trueBearing, 1e-3)
            << c.lat2 << "," << c.lon2;
    }
}

TEST(GreatCircle, EqualAndNearlyEqualPoints) {
    float d = -1, b = -1;
    EXPECT_EQ(greatCircle(47.1, 8.5, 47.1, 8.5, &d, &b), 0.0f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // The cosine of points this close rounds past 1.
    greatCircle(-21.086693444327565, 3.9164335250952433, -21.086693444327565, 3.9164335260952434,
                &d, &b);
    // An arc cosine of a value past 1 gives NaN, so the distance must stay finite and near zero.
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_LT(d, 1e-3f);
}

}  // namespace
}  // namespace zentra
