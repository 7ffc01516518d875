#include "zentra/nd/nd_texts.h"

#include <gtest/gtest.h>

#include "zentra/nd/nd_flight_plan.h"

namespace zentra {
namespace {

TEST(NdTexts, WindTextJoinsDirectionSpeedAndSuffixes) {
    const struct {
        int direction, speed;
        const char *dirSuffix, *speedSuffix;
        const wchar_t* text;
    } cases[] = {
        {270, 15, "", "", L"270/15"},
        {270, 15, "", "KT", L"270/15KT"},
        {5, 3, "\xB0", "_KT", L"005\u00B0/3 KT"},  // Latin-1 degree sign, underscore a space
        {360, 120, "", "", L"360/120"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windText(c.direction, c.dirSuffix, c.speed, c.speedSuffix), c.text) << c.text;
    }
}

TEST(NdTexts, EtaAddsTheFlyingTimeToTheClock) {
    // 100 m/s covers a nautical mile in 18.5185 s.
    const struct {
        double gsMps, distanceNm;
        int hour, minute;
        const wchar_t* text;
    } cases[] = {
        {1.0, 50, 10, 0, L"--:--"},       // 1 m/s is no ground speed
        {0.5, 50, 10, 0, L"--:--"},       //
        {100, 0, 10, 0, L"--:--"},        // at the waypoint: no flying time
        {100, 130.17, 0, 0, L"40'10"},    // 2410 s past midnight
        {100, 194.43, 12, 5, L"13:05"},   // 3600 s after 12:05
        {100, 194.43, 23, 30, L"00:30"},  // past midnight the hours wrap
        {100, -10, 10, 0, L"--:--"},      // behind the aircraft: no arrival
        {2, 1e300, 10, 0, L"--:--"},      // no time a clock can show
    };
    for (const auto& c : cases) {
        EXPECT_EQ(etaText(c.gsMps, c.distanceNm, c.hour, c.minute), c.text)
            << c.gsMps << " " << c.distanceNm;
    }
}

TEST(NdTexts, AdfPlaceholderKeepsSixCharactersWithoutALeadingZero) {
    EXPECT_EQ(adfFrequencyPlaceholder("0350.00"), L"350.0");
    EXPECT_EQ(adfFrequencyPlaceholder("1750.00"), L"1750.0");
    EXPECT_EQ(adfFrequencyPlaceholder(""), L"");
    EXPECT_EQ(adfFrequencyPlaceholder(nullptr), L"");
}

TEST(NdFlightPlanMath, CentreIndexStaysInThePlan) {
    const struct {
        uint32_t index;
        int count;
        uint32_t clamped;
    } cases[] = {{7, 3, 2}, {1, 3, 1}, {5, 0, 0}, {0xFFFFFFFFu, 4, 3}, {0, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(clampPlanCentre(c.index, c.count), c.clamped) << c.index;
}

TEST(NdFlightPlanMath, LabelAlignmentFollowsTheOffsetSide) {
    EXPECT_EQ(waypointLabelAlignment(40), gfx::StringAlignment::Near);
    EXPECT_EQ(waypointLabelAlignment(-40), gfx::StringAlignment::Far);
    EXPECT_EQ(waypointLabelAlignment(0), gfx::StringAlignment::Center);
}

TEST(NdFlightPlanMath, ScreenPositionNorthUpOrTurnedWithTheTrueHeading) {
    constexpr double kHalfPi = 1.5707963267948966;
    // One degree of latitude is 60 nm; scale 10 units per nm.
    const struct {
        double lat, lon;
        bool plan;
        double trueHeading;
        float x, y;
    } cases[] = {
        {1, 0, true, 0, 0, -600},         // north, north-up
        {0, 1, true, kHalfPi, 600, 0},    // east, PLAN ignores the heading
        {0, 1, false, kHalfPi, 0, -600},  // east, flying east: straight ahead
        {1, 0, false, kHalfPi, -600, 0},  // north, flying east: to the left
        {-1, 0, false, 0, 0, 600},        // south, flying north: behind
        {0, 0, false, 1.0, 0, 0},         // at the reference: the centre
    };
    for (const auto& c : cases) {
        const gfx::PointF p = waypointScreenPosition(0, 0, c.lat, c.lon, c.plan, c.trueHeading, 10);
        EXPECT_NEAR(p.x, c.x, 0.5f) << c.lat << "," << c.lon;
        EXPECT_NEAR(p.y, c.y, 0.5f) << c.lat << "," << c.lon;
    }
}

}  // namespace
}  // namespace zentra
