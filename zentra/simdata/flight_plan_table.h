#pragma once
// The GPS flight plan, copied from the host's GPS data block (host/gps_data.h)
// twice a second of simulation time and read by the ND.
#include <cstddef>
#include <cstdint>

namespace zentra {

constexpr int kFlightPlanCapacity = 500;
constexpr int kWaypointIdentSize = 24;

struct FlightPlanWaypoint {
    double latitude = 0.0;   // degrees
    double longitude = 0.0;  // degrees
    float screenX = 0.0f;    // relative to the compass centre; the ND sets them
    float screenY = 0.0f;
    wchar_t ident[kWaypointIdentSize] = {};
};

struct FlightPlanTable {
    FlightPlanWaypoint waypoints[kFlightPlanCapacity]{};
    int32_t count = 0;      // never above kFlightPlanCapacity
    int32_t nextIndex = 0;  // the GPS's own; may point past the table
};

// The module-wide table (the ND reads it on the gauge thread or takes a copy).
FlightPlanTable& flightPlanTable();

// Copies the GPS block into the table, looking the block up until found.
void copyFlightPlan();
// The same from a given block (null: no block).
void copyFlightPlanFrom(const uint8_t* block, FlightPlanTable& table);

// The entry at index, or null when the index is not below the count.
const FlightPlanWaypoint* GetFlightPlanWaypoint(int index);

}  // namespace zentra
