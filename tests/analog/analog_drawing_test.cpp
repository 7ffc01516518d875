// The analog instruments as simhost draws them from the module's art:
// needles on the dial marks of their values, the attitude ball moving by
// the sprite's scale, drum digits in their window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analog/analog_layout.h"
#include "platform/gfx/fast_paths.h"
#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/simulator.h"

namespace simhost {
namespace {

using namespace analog;

bool white(uint32_t p) {
    return ((p >> 16) & 255) > 170 && ((p >> 8) & 255) > 170 && (p & 255) > 170;
}

// One analog gauge alone at its natural size, flown through `scenario`.
struct GaugeRun {
    Simulator sim;
    FrameLoop loop{sim};
    // size: the gauge's box in the window, natural when 0.
    GaugeRun(const std::string& gauge, const BitmapSpec& bg, const std::string& scenario,
             int width = 0, int height = 0)
        : sim(parsePanel("[Window00]\nsize=" + std::to_string(width ? width : bg.width) + "," +
                             std::to_string(height ? height : bg.height) +
                             "\nbackground=10,20,30\ngauge00=analog!" + gauge + ", 0, 0" +
                             (width ? ", " + std::to_string(width) + ", " + std::to_string(height)
                                    : std::string()) +
                             "\n",
                         "p.ini"),
              parseScenario("duration 3\n" + scenario, "s.scn"),
              RunSettings{GAUGE_MODULE_DIR, 18.0}) {
        loop.start();
    }
    ~GaugeRun() { loop.finish(); }
    WindowPicture picture() {
        for (int64_t frame = 0; frame <= 36; ++frame) loop.step(frame);
        return composeWindow(sim.windows()[0], 0.0);
    }
    // The same frame composed again with or without the direct drawing of
    // turned and masked bitmaps.
    WindowPicture recomposed(bool direct) {
        platform::gfx::setFastPaths({.directTransform = direct});
        WindowPicture p = composeWindow(sim.windows()[0], 0.0);
        platform::gfx::setFastPaths({});
        return p;
    }
    const BitmapImage& bitmap(int id) {
        const BitmapImage* b = sim.bitmaps().get(sim.gauges()[0]->module().base, id);
        if (!b) throw std::runtime_error("no bitmap " + std::to_string(id));
        return *b;
    }
};

uint32_t at(const WindowPicture& p, double x, double y) {
    return p.pixels[size_t(std::floor(y)) * p.width + size_t(std::floor(x))];
}
uint32_t at(const BitmapImage& b, double x, double y) {
    return b.pixels[size_t(std::floor(y)) * b.width + size_t(std::floor(x))];
}

// A point `r` pixels from `pivot` toward `degrees` clockwise from up.
struct Pt {
    double x, y;
};
Pt toward(host::Point pivot, double degrees, double r) {
    const double a = degrees * M_PI / 180.0;
    return {pivot.x + 0.5 + r * std::sin(a), pivot.y + 0.5 - r * std::cos(a)};
}
double direction(host::Point pivot, host::Point p) {
    return std::atan2(p.x - pivot.x, pivot.y - p.y) * 180.0 / M_PI;
}

TEST(AnalogDrawing, AirspeedNeedleTipLiesOnThe250Mark) {
    // 250 kt lies half-way between the 200 and 300 points, by angle.
    const double d200 = direction(kAsiPivot, kAirspeedTable[3].pt);
    const double d300 = direction(kAsiPivot, kAirspeedTable[4].pt) + 360;  // past south
    const double d = (d200 + d300) / 2;
    const double markRadius =
        std::hypot(kAirspeedTable[3].pt.x - kAsiPivot.x, kAirspeedTable[3].pt.y - kAsiPivot.y);
    GaugeRun run("ASI", kAsiBackground, "0 set indicated_airspeed 250\n");
    const WindowPicture p = run.picture();
    const BitmapImage& face = run.bitmap(kAsiBackground.id);
    // The face has its mark there, and none a little either side.
    const Pt mark = toward(kAsiPivot, d, markRadius);
    EXPECT_TRUE(white(at(face, mark.x, mark.y)));
    for (double off : {-2.5, 2.5}) {
        const Pt beside = toward(kAsiPivot, d + off, markRadius);
        EXPECT_FALSE(white(at(face, beside.x, beside.y))) << off;
    }
    // The needle covers the line to the mark, up to just short of it.
    for (double r : {60.0, 90.0, markRadius - 4}) {
        const Pt n = toward(kAsiPivot, d, r);
        EXPECT_TRUE(white(at(p, n.x, n.y))) << r;
    }
    for (double off : {-6.0, 6.0}) {
        const Pt n = toward(kAsiPivot, d + off, 100);
        EXPECT_FALSE(white(at(p, n.x, n.y))) << off;
    }
}

TEST(AnalogDrawing, AltimeterNeedleOnTheFiveAt500Feet) {
    GaugeRun run("Altimeter", kAltimeterBackground, "0 set indicated_altitude 500\n");
    const WindowPicture p = run.picture();
    const BitmapImage& face = run.bitmap(kAltimeterBackground.id);
    // "5" is straight down, outside the marks: the face has ink there.
    const Pt label = toward(kAltimeterPivot, 180, 128);
    int ink = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -4; dx <= 4; ++dx) ink += white(at(face, label.x + dx, label.y + dy));
    EXPECT_GT(ink, 15);
    for (double r : {50.0, 80.0, 100.0}) {
        const Pt n = toward(kAltimeterPivot, 180, r);
        EXPECT_TRUE(white(at(p, n.x, n.y))) << r;
    }
    for (double off : {-8.0, 8.0}) {
        const Pt n = toward(kAltimeterPivot, 180 + off, 90);
        EXPECT_FALSE(white(at(p, n.x, n.y))) << off;
    }
}

// Past 8 on their tables the altimeter's needle (hundreds of feet) and the
// RPM units needle go on round to 9 and 0 rather than stopping at 8.
TEST(AnalogDrawing, NeedlesGoOnPastEight) {
    struct Case {
        const char* gauge;
        BitmapSpec background;
        const char* scenario;
        host::Point pivot, eight;
        double radius;
    } cases[] = {
        {"Altimeter", kAltimeterBackground, "0 set indicated_altitude 900\n", kAltimeterPivot,
         kAltimeterTable[5].pt, 90},
        {"RPM1", kRpmBackground, "0 set engine1_n1 69\n", kSmallRpmPivot, kSmallRpmTable[3].pt, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        GaugeRun run(c.gauge, c.background, c.scenario);
        const WindowPicture p = run.picture();
        // 9 lies half-way from 8 to the 0 mark at 360 degrees.
        const double d8 = direction(c.pivot, c.eight) + 360;
        const Pt nine = toward(c.pivot, (d8 + 360) / 2, c.radius);
        EXPECT_TRUE(white(at(p, nine.x, nine.y)));
        const Pt eight = toward(c.pivot, d8, c.radius);
        EXPECT_FALSE(white(at(p, eight.x, eight.y)));
    }
}

// Each drum's window shows the strip scrolled to its digit: at 12 950 ft the
// ten-thousands drum shows a whole 1.
TEST(AnalogDrawing, DrumDigitsSitInTheirWindow) {
    GaugeRun run("Altimeter", kAltimeterBackground, "0 set indicated_altitude 12950\n");
    const WindowPicture p = run.picture();
    const BitmapImage& strip = run.bitmap(kDrumStrip.id);
    // The needle, at 9.5 hundreds, crosses the hundreds drum's right half.
    const struct {
        double x, y;
        int columns;
    } drums[] = {{kTenThousandsDrumX, 9, kDrumStrip.width},
                 {kThousandsDrumX, 7.5, kDrumStrip.width},
                 {kHundredsDrumX, 0.5, 13}};
    for (const auto& d : drums) {
        SCOPED_TRACE(d.x);
        const int scroll = int(std::lround(d.y * kDrumPitch));
        int differing = 0, inked = 0;
        for (int y = 2; y < kDrumWindowHeight - 2; ++y)
            for (int x = 0; x < d.columns; ++x) {
                const uint32_t want = strip.pixels[size_t(y + scroll) * strip.width + x];
                const uint32_t got = at(p, kDrumPosition.x + d.x + x, kDrumPosition.y + y);
                differing += white(got) != white(want);
                inked += white(want);
            }
        EXPECT_LE(differing, 8);  // smoothing at the digits' edges
        EXPECT_GT(inked, 20);     // and there is a digit to see
    }
}

// The standby ball moves 1.4 pixels per degree of pitch (texture scale 1),
// and the pitch mark of the pitch flown lies at the aircraft symbol.
TEST(AnalogDrawing, StandbyHorizonMovesBySpriteScalePerDegree) {
    auto sky = [](uint32_t p) { return (p & 255) > ((p >> 16) & 255) + 40; };
    const double cx = kStandbyCentre.x + 0.5, cy = kStandbyCentre.y + 0.5;
    for (int pitch : {0, 10, -20}) {
        SCOPED_TRACE(pitch);
        GaugeRun run("Standby ADI", kStandbyBackground,
                     "0 set pitch " + std::to_string(pitch) + "\n");
        const WindowPicture p = run.picture();
        int horizon = -1;
        for (int y = int(cy) - 40; y < int(cy) + 40 && horizon < 0; ++y)
            if (!sky(at(p, cx + 55, y))) horizon = y;
        EXPECT_NEAR(horizon, cy + pitch * kPitchPixelsPerDegree, 1.5);
        if (pitch != 0) {
            EXPECT_TRUE(white(at(p, cx + 9, cy)));  // that pitch's mark
        }
    }
    GaugeRun between("Standby ADI", kStandbyBackground, "0 set pitch 12.5\n");
    EXPECT_FALSE(white(at(between.picture(), cx + 9, cy)));
}

// Needles, the Mach ring, the attitude balls and the drums drawn straight
// into the picture look as cairo draws them, at natural size and shrunk
// into the cockpit's boxes (where the box filter takes over). Cairo's
// fixed-point sample points may land a filter phase from ours: up to three
// levels on a few hundred pixels; anything more is a wrong pixel.
TEST(AnalogDrawing, DirectDrawingLooksAsCairoDraws) {
    struct Case {
        const char* gauge;
        BitmapSpec background;
        const char* scenario;
        int width, height;
    } cases[] = {
        {"ADI", kAdiBackground, "0 set pitch 17\n0 set bank -33\n", 0, 0},
        {"ADI", kAdiBackground, "0 set pitch -64\n0 set bank 71\n", 201, 190},
        {"Color ADI", kColorAdiBackground, "0 set pitch 8\n0 set bank 24\n", 0, 0},
        {"Standby ADI", kStandbyBackground, "0 set pitch -11\n0 set bank 137\n", 0, 0},
        {"Standby ADI", kStandbyBackground, "0 set pitch 23\n0 set bank -12\n", 131, 129},
        {"ASI", kAsiBackground, "0 set indicated_airspeed 333\n0 raw 64 20000\n", 0, 0},
        {"ASI", kAsiBackground, "0 set indicated_airspeed 555\n0 raw 64 30000\n", 180, 188},
        {"Altimeter", kAltimeterBackground, "0 set indicated_altitude 12950\n", 180, 188},
        {"RPM1", kRpmBackground, "0 set engine1_n1 87\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " " + std::to_string(c.width));
        GaugeRun run(c.gauge, c.background, c.scenario, c.width, c.height);
        run.picture();
        const WindowPicture direct = run.recomposed(true), general = run.recomposed(false);
        ASSERT_EQ(direct.pixels.size(), general.pixels.size());
        int worst = 0, off = 0;
        for (size_t i = 0; i < direct.pixels.size(); ++i) {
            int d = 0;
            for (int shift = 0; shift < 32; shift += 8)
                d = std::max(d, std::abs(int(direct.pixels[i] >> shift & 255) -
                                         int(general.pixels[i] >> shift & 255)));
            worst = std::max(worst, d);
            off += d > 0;
        }
        EXPECT_LE(worst, 3);
        EXPECT_LT(off, 1000);
    }
}

}  // namespace
}  // namespace simhost
