// The ND's traffic: 30 aircraft around the own aircraft refreshed from a
// traffic interface and drawn at 1024 x 1024 pixels, alone and in a whole
// ND paint (with a 50-waypoint plan, needles, wind and fields) beside a
// whole PFD paint of the same snapshot (default configuration, traffic
// switched on), and the refresh by itself (the 150 interface calls of one
// range change).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/panels.h"
#include "host/traffic_info.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/graphics.h"
#include "zentra/host_access/host_access.h"
#include "zentra/nd/nd_display.h"
#include "zentra/nd/nd_slots.h"
#include "zentra/nd/traffic_drawing.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/sim_snapshot.h"

namespace {

using namespace zentra;

constexpr int kAircraft = 31;  // the own aircraft and 30 others

struct Plane {
    double lat, lon, altitude, vs, agl;
};
std::vector<Plane>& planes() {
    static std::vector<Plane> p;
    return p;
}

// A host with the aircraft on a spiral around 47 N 8 E.
int32_t variableId(host::TrafficInfo*, const char* name) {
    const char* names[] = {host::kTrafficLatitude,      host::kTrafficLongitude,
                           host::kTrafficAltitude,      host::kTrafficIndicatedAltitude,
                           host::kTrafficVerticalSpeed, host::kTrafficHeightAboveGround};
    for (int i = 0; i < 6; ++i) {
        if (std::string_view(names[i]) == name) return i;
    }
    return -1;
}
int32_t unitId(host::TrafficInfo*, const char*) { return 0; }
int32_t within(host::TrafficInfo*, double, int32_t max, uint32_t* ids) {
    int32_t n = 0;
    for (; n < kAircraft && n < max; ++n) ids[n] = uint32_t(n);
    return n;
}
int32_t value(host::TrafficInfo*, uint32_t id, int32_t var, int32_t, double* out, int32_t) {
    const Plane& p = planes()[id];
    const double v[] = {p.lat, p.lon, p.altitude, p.altitude, p.vs, p.agl};
    *out = var >= 0 && var < 6 ? v[var] : 0.0;
    return 1;
}
int32_t positionOnly(host::TrafficInfo*) { return 0; }

const host::TrafficInfoMethods kMethods = {{},      &variableId, &unitId, &within,
                                           nullptr, &value,      {},      &positionOnly};
host::TrafficInfo gTraffic{&kMethods};
void* getInterface(host::RegisteredInterface*, const char*) { return &gTraffic; }
const host::RegisteredInterfaceMethods kRegisteredMethods = {{}, &getInterface};
host::RegisteredInterface gRegistered{&kRegisteredMethods};
void* lookup(const char*) { return &gRegistered; }

struct Host {
    host::PanelsTable table;
    Host() {
        planes().clear();
        planes().push_back({47.0, 8.0, 10000, 0, 8000});
        for (int i = 1; i < kAircraft; ++i) {
            const double r = 1.0 + i * 1.2, a = i * 0.7;  // nm, radians
            planes().push_back({47.0 + r * std::cos(a) / 60.0,
                                8.0 + r * std::sin(a) / 60.0 / std::cos(47.0 * M_PI / 180.0),
                                10000.0 + (i % 7 - 3) * 900.0, (i % 3 - 1) * 800.0, 8000});
        }
        table.queryInterface = &lookup;
        ImportTable.panels.table = &table;
    }
    ~Host() { ImportTable.panels.table = nullptr; }
};

struct Scene {
    StyleTable styles;
    FontTable fonts;
    gfx::StringFormat format;
    RenderingQuality quality;
    NdTrafficSettings settings;
    Scene() {
        styles.reset(kNdStyleSlots);
        styles.setStyle(kNdTcasNormal, StyleKind::PenAndFill, 0x323232, 1.0f);
        styles.setStyle(kNdTcasNear, StyleKind::PenAndFill, 0xFFFFFF, 1.0f);
        styles.setStyle(kNdTcasDanger, StyleKind::PenAndFill, 0x00BFFF, 1.0f);
        styles.refreshStyles(1.0f);
        fonts.reset(kNdFontSlots);
        fonts.setFont(kNdFontTcas, 18, 0, L"DejaVu Sans");
        fonts.setFont(kNdFontTcasSymbol, 18, 0, L"Wingdings");
        fonts.rebuildFonts();
        format.setLineAlignment(gfx::StringAlignment::Center);
        settings.display = true;
    }
};

SimSnapshot own() {
    SimSnapshot s;
    s.batteryMaster = 1;  // powered: the colours at full brightness
    s.simTime = 0.5;      // no timed refresh inside the loop
    s.indicatedAltitude = 10000;
    s.indicatedAltitudeInt = 10000;
    s.aircraftPosition = {47.0, 8.0, 10000};
    s.trueHeading = 30;
    s.heading = 28;
    // Both VORs, the ADF and the GPS tuned; a wind to draw.
    s.navFlag[0] = s.navFlag[1] = 1;
    s.navIdent[0][0] = s.navIdent[1][0] = 'V';
    s.adfSignal = 1;
    s.adfIdent[0] = 'A';
    s.gpsDrivesNav = 1;
    s.waypointId[0] = 'W';
    s.waypointDistance = 12.5;
    s.groundSpeedMps = 120;
    s.windSpeed = 15;
    s.windDirection = 270;
    return s;
}

void drawThirtyAircraft(benchmark::State& state) {
    Host host;
    Scene scene;
    const SimSnapshot snapshot = own();
    SnapshotBinding binding(snapshot);
    TrafficTracker tracker;
    tracker.setRange(40.0f);
    gfx::Bitmap bitmap(1024, 1024, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> graphics;
    if (gfx::Graphics::create(&bitmap, &graphics) != gfx::Status::Ok) {
        state.SkipWithError("no graphics on the bitmap");
        return;
    }
    Canvas canvas(graphics.get());
    canvas.scaleTransform(1.024f, 1.024f);
    canvas.translateTransform(500, 800);
    const TrafficPens pens{scene.styles, scene.fonts, scene.format, scene.quality};
    for (auto _ : state) drawTraffic(canvas, pens, scene.settings, tracker, {false, 40.0f, 15.0f});
}
BENCHMARK(drawThirtyAircraft)->Unit(benchmark::kMicrosecond);

void refreshThirtyAircraft(benchmark::State& state) {
    Host host;
    const SimSnapshot snapshot = own();
    SnapshotBinding binding(snapshot);
    TrafficTracker tracker;
    float range = 40.0f;
    for (auto _ : state) tracker.setRange(range = range == 40.0f ? 20.0f : 40.0f);
}
BENCHMARK(refreshThirtyAircraft)->Unit(benchmark::kMicrosecond);

const std::string& configPath() {
    static const std::string path = std::string(SOURCE_DIR) + "/assets/config/F16.ini";
    return path;
}

// The default configuration with the traffic switched on.
const std::string& trafficConfigPath() {
    static const std::string path = [] {
        std::ifstream in(configPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string config = text.str();
        config.insert(config.find("[ND]") + 5, "TCASDisplay=TRUE\n");
        const std::string file =
            (std::filesystem::temp_directory_path() / "nd-traffic-bench.ini").string();
        std::ofstream(file, std::ios::binary) << config;
        return file;
    }();
    return path;
}

// A plan of n waypoints zigzagging north from the own aircraft, 2 nm apart.
void fillFlightPlan(int n) {
    FlightPlanTable& t = flightPlanTable();
    for (int i = 0; i < n; ++i) {
        t.waypoints[i].latitude = 47.0 + i * 2.0 / 60;
        t.waypoints[i].longitude = 8.0 + (i % 2) * 0.03;
        std::swprintf(t.waypoints[i].ident, kWaypointIdentSize, L"WPT%02d", i);
    }
    t.count = n;
    t.nextIndex = 1;
}

// One display's whole paint on 1024 x 1024 pixels, laid out by a first paint.
template <typename Display>
void paintWhole(benchmark::State& state, const std::string& config, int waypoints = 0) {
    Host host;
    const SimSnapshot snapshot = own();
    SnapshotBinding binding(snapshot);
    gfx::Bitmap bitmap(1024, 1024, host::PixelFormat::Argb32);
    std::unique_ptr<gfx::Graphics> graphics;
    if (gfx::Graphics::create(&bitmap, &graphics) != gfx::Status::Ok) {
        state.SkipWithError("no graphics on the bitmap");
        return;
    }
    Canvas canvas(graphics.get());
    Display display(nullptr);
    fillFlightPlan(waypoints);
    display.loadSettings(config.c_str());
    display.setCanvas(&canvas, 1024, 1024);
    display.updatePowerState();
    display.paint();
    display.waitForRender();
    for (auto _ : state) display.renderInstrument();
    display.setCanvas(nullptr, 0, 0);
}

void wholeNdWithThirtyAircraft(benchmark::State& state) {
    paintWhole<NdDisplay>(state, trafficConfigPath(), 50);
}
BENCHMARK(wholeNdWithThirtyAircraft)->Unit(benchmark::kMicrosecond);

void wholePfd(benchmark::State& state) { paintWhole<PfdDisplay>(state, configPath()); }
BENCHMARK(wholePfd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
