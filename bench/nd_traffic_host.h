#pragma once
// What the ND benches share: a host offering a traffic interface with the
// own aircraft at 47 N 8 E and 30 others on a spiral around it, a plan of
// waypoints zigzagging north, and the default configuration with the
// traffic switched on. Header only: each bench program is one source file.
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/panels.h"
#include "host/traffic_info.h"
#include "zentra/host_access/host_access.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/sim_snapshot.h"

namespace nd_bench {

constexpr int kAircraft = 31;  // the own aircraft and 30 others

struct Plane {
    double lat, lon, altitude, vs, agl;
};
inline std::vector<Plane>& planes() {
    static std::vector<Plane> p;
    return p;
}

inline int32_t variableId(host::TrafficInfo*, const char* name) {
    const char* names[] = {host::kTrafficLatitude,      host::kTrafficLongitude,
                           host::kTrafficAltitude,      host::kTrafficIndicatedAltitude,
                           host::kTrafficVerticalSpeed, host::kTrafficHeightAboveGround};
    for (int i = 0; i < 6; ++i) {
        if (std::string_view(names[i]) == name) return i;
    }
    return -1;
}
inline int32_t unitId(host::TrafficInfo*, const char*) { return 0; }
inline int32_t within(host::TrafficInfo*, double, int32_t max, uint32_t* ids) {
    int32_t n = 0;
    for (; n < kAircraft && n < max; ++n) ids[n] = uint32_t(n);
    return n;
}
inline int32_t value(host::TrafficInfo*, uint32_t id, int32_t var, int32_t, double* out, int32_t) {
    const Plane& p = planes()[id];
    const double v[] = {p.lat, p.lon, p.altitude, p.altitude, p.vs, p.agl};
    *out = var >= 0 && var < 6 ? v[var] : 0.0;
    return 1;
}
inline int32_t positionOnly(host::TrafficInfo*) { return 0; }

inline const host::TrafficInfoMethods kMethods = {{},      &variableId, &unitId, &within,
                                                  nullptr, &value,      {},      &positionOnly};
inline host::TrafficInfo gTraffic{&kMethods};
inline void* getInterface(host::RegisteredInterface*, const char*) { return &gTraffic; }
inline const host::RegisteredInterfaceMethods kRegisteredMethods = {{}, &getInterface};
inline host::RegisteredInterface gRegistered{&kRegisteredMethods};
inline void* lookup(const char*) { return &gRegistered; }

// Installed for its lifetime as the host's interface lookup.
struct TrafficHost {
    host::PanelsTable table;
    TrafficHost() {
        planes().clear();
        planes().push_back({47.0, 8.0, 10000, 0, 8000});
        for (int i = 1; i < kAircraft; ++i) {
            const double r = 1.0 + i * 1.2, a = i * 0.7;  // nm, radians
            planes().push_back({47.0 + r * std::cos(a) / 60.0,
                                8.0 + r * std::sin(a) / 60.0 / std::cos(47.0 * M_PI / 180.0),
                                10000.0 + (i % 7 - 3) * 900.0, (i % 3 - 1) * 800.0, 8000});
        }
        table.queryInterface = &lookup;
        ::ImportTable.panels.table = &table;
    }
    ~TrafficHost() { ::ImportTable.panels.table = nullptr; }
    TrafficHost(const TrafficHost&) = delete;
    TrafficHost& operator=(const TrafficHost&) = delete;
};

// A plan of n waypoints zigzagging north from the own aircraft, 2 nm apart.
inline void fillFlightPlan(int n) {
    zentra::FlightPlanTable& t = zentra::flightPlanTable();
    for (int i = 0; i < n; ++i) {
        t.waypoints[i].latitude = 47.0 + i * 2.0 / 60;
        t.waypoints[i].longitude = 8.0 + (i % 2) * 0.03;
        std::swprintf(t.waypoints[i].ident, zentra::kWaypointIdentSize, L"WPT%02d", i);
    }
    t.count = n;
    t.nextIndex = 1;
}

inline const std::string& defaultConfigPath() {
    static const std::string path = std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini";
    return path;
}

// The default configuration with the traffic switched on.
inline const std::string& trafficConfigPath() {
    static const std::string path = [] {
        std::ifstream in(defaultConfigPath(), std::ios::binary);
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

// The own aircraft at the spiral's centre, every ND source tuned.
inline zentra::SimSnapshot ownAircraft() {
    zentra::SimSnapshot s;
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

}  // namespace nd_bench
