// Pixel probes on the element fixture gauge as simhost draws it: every
// element kind at known values, at natural size and scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "simhost/compositor.h"
#include "simhost/frame_loop.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"
#include "tests/fixtures/element_gauge/element_gauge_layout.h"

namespace simhost {
namespace {

using namespace element_gauge;

constexpr uint32_t kPanelColour = 0xFF0A141E;  // background=10,20,30
constexpr int kHalfWindow = kStringBackground.width / 2;

struct Frame {
    WindowPicture pic;
    double scale = 1.0;
    uint32_t at(double gx, double gy) const {
        const int x = int(std::floor(gx * scale)), y = int(std::floor(gy * scale));
        return pic.pixels[size_t(y) * pic.width + x];
    }
};

int red(uint32_t p) { return (p >> 16) & 255; }
int green(uint32_t p) { return (p >> 8) & 255; }
int blue(uint32_t p) { return p & 255; }
int luminance(uint32_t p) { return (red(p) * 3 + green(p) * 6 + blue(p)) / 10; }

// Flies the fixture gauge alone on a window of its size times `scale`
// through `scenario` and returns the picture after `seconds`.
struct ElementRun {
    Simulator sim;
    FrameLoop loop{sim};
    double scale;
    explicit ElementRun(const std::string& scenario, double scale = 1.0)
        : sim(parsePanel(panel(scale), "p.ini"), parseScenario(scenario, "s.scn"),
              RunSettings{GAUGE_MODULE_DIR, 18.0}),
          scale(scale) {
        loop.start();
    }
    ~ElementRun() { loop.finish(); }
    static std::string panel(double scale) {
        const int w = int(kGaugeWidth * scale), h = int(kGaugeHeight * scale);
        return "[Window00]\nsize=" + std::to_string(w) + "," + std::to_string(h) +
               "\nbackground=10,20,30\ngauge00=element_gauge!Elements, 0, 0, " + std::to_string(w) +
               ", " + std::to_string(h) + "\n";
    }
    int64_t frame = 0;
    void stepTo(double seconds) {
        for (; frame <= std::lround(seconds * 18.0); ++frame) loop.step(frame);
    }
    Frame pictureAt(double seconds) {
        stepTo(seconds);
        return {composeWindow(sim.windows()[0], sim.panelLighting()), scale};
    }
    GaugeInstance& gauge() { return *sim.gauges()[0]; }
    const BitmapImage& bitmap(int id) {
        const BitmapImage* b = sim.bitmaps().get(gauge().module().base, id);
        EXPECT_NE(b, nullptr) << id;
        return *b;
    }
    const ElementState& element(host::ElementType type) {
        for (const ElementState& st : gauge().elements())
            if (st.element->type == type) return st;
        throw std::runtime_error("no such element");
    }
};

// The region of the picture at gauge point (x, y) equals the bitmap there
// (its black left out when it is drawn see-through).
void expectBitmapAt(const Frame& f, const BitmapImage& b, host::Point at, bool seeThrough = false) {
    int differing = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t p = b.pixels[size_t(y) * b.width + x];
            if (seeThrough && (p & 0xFFFFFF) == 0) continue;
            differing += f.at(at.x + x, at.y + y) != p;
        }
    EXPECT_EQ(differing, 0) << "pixels unlike the bitmap at " << at.x << "," << at.y;
}

// A point `radius` pixels from the dial pivot in direction `degrees`
// (clockwise from up).
std::pair<double, double> dialPoint(double degrees, double radius) {
    const double r = degrees * M_PI / 180.0;
    return {kDialPivot.x + 0.5 + radius * std::sin(r), kDialPivot.y + 0.5 - radius * std::cos(r)};
}

double tableDirection(int i) {
    const host::Point p = kDialTable[i].pt;
    return std::atan2(p.x - kDialPivot.x, kDialPivot.y - p.y) * 180.0 / M_PI;
}

TEST(ElementDrawing, TransparentBackgroundLeavesThePanelColour) {
    ElementRun run("duration 1\n");
    const Frame f = run.pictureAt(0.5);
    // Black of the 1-bit background between the elements, and its white frame.
    EXPECT_EQ(f.at(170, 80), kPanelColour);
    EXPECT_EQ(f.at(1, kGaugeHeight / 2), 0xFFFFFFFFu);
}

// The needle's shaft lies over the dial at its table direction, and not
// where another value would put it.
TEST(ElementDrawing, NeedleFollowsItsTable) {
    struct Case {
        double value, direction;
    } cases[] = {
        {0.0, tableDirection(0)},
        {4.0, tableDirection(3)},
        {8.0, tableDirection(5)},
        {3.0, (tableDirection(2) + tableDirection(3)) / 2},  // between 2 and 4, by angle
        {-5.0, tableDirection(0)},                           // held at the table's ends
        {14.0, tableDirection(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ElementRun run("duration 3\n0 set indicated_airspeed " + std::to_string(c.value * 10) +
                       "\n");
        const Frame f = run.pictureAt(2.5);
        for (double radius : {22.0, 40.0}) {
            auto [x, y] = dialPoint(c.direction, radius);
            EXPECT_GT(luminance(f.at(x, y)), 150) << "radius " << radius;
        }
        for (double off : {-20.0, 20.0}) {
            auto [ox, oy] = dialPoint(c.direction + off, 22);
            EXPECT_LT(luminance(f.at(ox, oy)), 100) << "off the needle by " << off;
        }
    }
}

TEST(ElementDrawing, NeedleTurnsAtMostItsLimitPerTick) {
    // From 0 (225 degrees) to 8 (450 degrees on the unwrapped scale): 225
    // degrees at 15 a tick.
    ElementRun run(
        "duration 4\n0 set indicated_airspeed 0\n1 set indicated_airspeed 0\n"
        "1 set indicated_airspeed 80\n");
    run.stepTo(1.0 - 1.0 / 18);
    const double start = run.element(host::ElementType::Needle).angle;
    for (int tick = 1; tick <= 5; ++tick) {
        run.stepTo(1.0 + (tick - 1) / 18.0);
        EXPECT_NEAR(run.element(host::ElementType::Needle).angle - start, 15.0 * tick, 1e-6);
    }
    // Mid-way on the screen too: the needle at 225 + 75 = 300 degrees.
    const Frame mid = run.pictureAt(1.0 + 4 / 18.0);
    auto [x, y] = dialPoint(tableDirection(0) + 75, 30);
    EXPECT_GT(luminance(mid.at(x, y)), 150);
    const Frame done = run.pictureAt(3.0);
    auto [ex, ey] = dialPoint(tableDirection(5), 30);
    EXPECT_GT(luminance(done.at(ex, ey)), 150);
}

// The units drum (x = 48) shows digit d with the strip scrolled to y = 10 - d.
TEST(ElementDrawing, DrumShowsDigitAtTenMinusIt) {
    for (int d : {0, 3, 7, 9}) {
        SCOPED_TRACE(d);
        ElementRun run("duration 1\n0 set indicated_altitude " + std::to_string(100 + d) + "\n");
        const Frame f = run.pictureAt(0.5);
        const BitmapImage& strip = run.bitmap(kDrumStrip.id);
        const int scroll = (10 - d) * kDrumPitch;
        int differing = 0;
        for (int y = 3; y < kDrumWindowHeight - 3; ++y)
            for (int x = 0; x < strip.width; ++x)
                differing += f.at(kDrumPosition.x + 48 + x, kDrumPosition.y + y) !=
                             strip.pixels[size_t(y + scroll) * strip.width + x];
        EXPECT_EQ(differing, 0);
        EXPECT_DOUBLE_EQ(run.element(host::ElementType::MovingImage).values[1], 9.0);  // hundreds 1
    }
}

TEST(ElementDrawing, SpriteMovesByPitchAndTurnsByBank) {
    auto sky = [](uint32_t p) { return blue(p) > red(p) + 40; };
    auto ground = [](uint32_t p) { return red(p) > blue(p) + 40; };
    const double cx = kSpriteCentre.x + 0.5, cy = kSpriteCentre.y + 0.5;
    {
        ElementRun level("duration 1\n");
        const Frame f = level.pictureAt(0.5);
        EXPECT_TRUE(sky(f.at(cx + 30, cy - 7)));
        EXPECT_TRUE(ground(f.at(cx + 30, cy + 7)));
    }
    {
        // Nose up 10 degrees: the horizon 20 pixels below the centre.
        ElementRun up("duration 1\n0 set pitch 10\n");
        const Frame f = up.pictureAt(0.5);
        EXPECT_TRUE(sky(f.at(cx + 30, cy + 13)));
        EXPECT_TRUE(ground(f.at(cx + 30, cy + 27)));
    }
    {
        // Right bank 30: the horizon turns left, its right side rising.
        ElementRun banked("duration 1\n0 set bank 30\n");
        const Frame f = banked.pictureAt(0.5);
        EXPECT_TRUE(ground(f.at(cx + 30, cy - 7)));
        EXPECT_TRUE(sky(f.at(cx - 30, cy + 7)));
    }
}

TEST(ElementDrawing, IconShowsPictureOfItsValue) {
    struct Case {
        const char* rate;  // token 65 is m/s x 256
        int picture;
    } cases[] = {{"768", 1}, {"-768", 2}, {"0", 0}, {"384", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ElementRun run(std::string("duration 1\n0 raw 65 ") + c.rate + "\n");
        expectBitmapAt(run.pictureAt(0.5), run.bitmap(kIcon.id + c.picture), kIconPosition);
    }
}

TEST(ElementDrawing, SliderMovesByValueTimesScale) {
    for (int ms : {0, 2, -5}) {
        SCOPED_TRACE(ms);
        ElementRun run("duration 1\n0 raw 65 " + std::to_string(ms * 256) + "\n");
        expectBitmapAt(run.pictureAt(0.5), run.bitmap(kSlider.id),
                       {kSliderPosition.x, kSliderPosition.y - 6 * ms}, true);
    }
}

TEST(ElementDrawing, StringFieldDrawnThenHiddenByItsFlag) {
    ElementRun run("duration 2\n0 set baro_inhg 30.12\n0 set battery_on 1\n1 set battery_on 0\n");
    auto greenPixels = [&](const Frame& f) {
        int n = 0;
        for (int y = kStringBox.y; y < kStringBox.y + kStringBox.h; ++y)
            for (int x = kStringBox.x; x < kStringBox.x + kStringBox.w; ++x)
                n += green(f.at(x, y)) > red(f.at(x, y)) + 80;
        return n;
    };
    EXPECT_EQ(run.element(host::ElementType::String).text, "");
    const Frame on = run.pictureAt(0.5);
    EXPECT_EQ(run.element(host::ElementType::String).text, "30.12");
    EXPECT_GT(greenPixels(on), 40);
    const Frame off = run.pictureAt(1.5);
    EXPECT_EQ(greenPixels(off), 0);
    // Hidden, the window's own art shows there.
    expectBitmapAt(off, run.bitmap(kStringBackground.id), kStringBackgroundPosition);
}

TEST(ElementDrawing, NightDarkensAllButBrightElements) {
    auto picture = [](const std::string& scenario) {
        return ElementRun("duration 1\n0 set baro_inhg 29.92\n" + scenario).pictureAt(0.5);
    };
    const Frame d = picture(""), n = picture("0 set panel_lighting 4\n");
    // The frame of the background (not bright): 30 %.
    EXPECT_EQ(red(n.at(1, kGaugeHeight / 2)), 255 * 300 / 1000);
    // The string field (flags 0x7, bright): as by day.
    int same = 0, lit = 0;
    for (int y = kStringBox.y; y < kStringBox.y + kStringBox.h; ++y)
        for (int x = kStringBox.x; x < kStringBox.x + kStringBox.w; ++x) {
            if (green(d.at(x, y)) != 255) continue;  // fully covered by the text
            ++lit;
            same += green(n.at(x, y)) == green(d.at(x, y));
        }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(same, lit);
}

TEST(ElementDrawing, TwiceTheSizeScalesEveryElement) {
    ElementRun run("duration 3\n0 set indicated_airspeed 40\n0 raw 65 768\n", 2.0);
    const Frame f = run.pictureAt(2.5);
    EXPECT_EQ(f.at(170, 80), kPanelColour);
    auto [x, y] = dialPoint(tableDirection(3), 30);
    EXPECT_GT(luminance(f.at(x, y)), 150);
    // The lit icon picture, sampled at the middle of each 2 x 2 block.
    const BitmapImage& lamp = run.bitmap(kIcon.id + 1);
    int far = 0;
    for (int by = 2; by < lamp.height - 2; ++by)
        for (int bx = 2; bx < lamp.width - 2; ++bx) {
            const uint32_t p = f.at(kIconPosition.x + bx + 0.5, kIconPosition.y + by + 0.5);
            const uint32_t q = lamp.pixels[size_t(by) * lamp.width + bx];
            far += std::abs(luminance(p) - luminance(q)) > 40;
        }
    EXPECT_LT(far, lamp.width * lamp.height / 20);
}

// A click held on a mouse area with the repeat flag repeats every 0.1 s
// until the button comes up; a plain click, or a click on an area without
// the flag, sends once.
TEST(ElementMouse, HeldClickRepeatsOnlyWhereTheAreaAsks) {
    const std::string left = std::to_string(kStringBackgroundPosition.x + 5);
    const std::string right = std::to_string(kStringBackgroundPosition.x + kHalfWindow + 5);
    const std::string y = std::to_string(kStringBackgroundPosition.y + 5);
    ElementRun run("duration 3\n1 click 0 gauge00 " + left + " " + y + " hold 0.5\n" +
                   "2 click 0 gauge00 " + right + " " + y + "\n" +  //
                   "2.5 click 0 gauge00 5 5 hold 1\n");
    run.stepTo(3.0);
    auto times = [&](uint32_t id) {
        std::vector<double> out;
        for (const LoggedEvent& e : run.sim.eventLog().events())
            if (e.kind == "key_event" && e.id == id) out.push_back(e.time);
        return out;
    };
    const std::vector<double> down = times(65884);
    ASSERT_EQ(down.size(), 5u);  // at 1.0, then 1.1, 1.2, 1.3 and 1.4 (at frame times)
    for (size_t i = 1; i < down.size(); ++i) {
        EXPECT_GE(down[i] + 1e-9, 1.0 + 0.1 * double(i));
        EXPECT_LT(down[i], 1.0 + 0.1 * double(i) + 1.0 / 18);
    }
    EXPECT_EQ(times(65883).size(), 1u);
    int noArea = 0;
    for (const LoggedEvent& e : run.sim.eventLog().events())
        noArea += e.kind == "click" && e.detail.find("(no mouse area)") != std::string::npos;
    EXPECT_EQ(noArea, 1);  // the held click outside the areas is not repeated
}

TEST(ElementMouse, HoldTimeMustBeGiven) {
    for (const char* line : {"1 click 0 gauge00 5 5 hold", "1 click 0 gauge00 5 5 hold 0",
                             "1 click 0 gauge00 5 5 hold -1", "1 click 0 gauge00 5 5 keep 1",
                             "1 click 0 gauge00 5 5 hold 1e6"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(parseScenario(std::string("duration 2\n") + line + "\n", "s.scn"), HostError);
    }
    const Scenario ok = parseScenario("duration 2\n1 click 0 gauge00 5 5 hold 0.25\n", "s.scn");
    ASSERT_EQ(ok.events.size(), 1u);
    EXPECT_DOUBLE_EQ(ok.events[0].hold, 0.25);
}

}  // namespace
}  // namespace simhost
