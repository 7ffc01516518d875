/*
 * Copies the host GPS data block's waypoint array into the module-wide table. copyFlightPlan looks
 * the block up by name until it is found, then keeps the pointer. copyFlightPlanFrom checks the
 * block's size and count, keeps at most kFlightPlanCapacity entries and records the GPS's next
 * index. GetFlightPlanWaypoint hands out only entries below the count.
 */
#include "zentra/simdata/flight_plan_table.h"

#include <cstring>

#include "host/gps_data.h"
#include "zentra/draw/display_text.h"
#include "zentra/simdata/host_reader.h"

namespace zentra {

namespace {

namespace gps = host::gps;

FlightPlanTable gTable;
const uint8_t* gGpsBlock = nullptr;

template <typename T>
T readAt(const uint8_t* p, size_t offset) {
    T v;
    std::memcpy(&v, p + offset, sizeof v);
    return v;
}

void copyWaypoint(const uint8_t* record, FlightPlanWaypoint& w) {
    w.latitude = host::gpsLatitudeDegrees(readAt<int64_t>(record, gps::kRecordLatitudeOffset));
    w.longitude = host::gpsLongitudeDegrees(readAt<int64_t>(record, gps::kRecordLongitudeOffset));
    // The ident may fill all eight bytes without a terminator: cut it there.
    char ident[gps::kRecordIdentLength + 1] = {};
    std::memcpy(ident, record + gps::kRecordIdentOffset, gps::kRecordIdentLength);
    const std::wstring wide = toDisplayText(ident);
    // Leaves room for the terminator written below.
    const size_t n = wide.size() < kWaypointIdentSize - 1 ? wide.size() : kWaypointIdentSize - 1;
    std::wmemcpy(w.ident, wide.data(), n);
    w.ident[n] = L'\0';
}

}  // namespace

FlightPlanTable& flightPlanTable() { return gTable; }

void copyFlightPlanFrom(const uint8_t* block, FlightPlanTable& table) {
    // Cleared first, so every early return leaves an empty table.
    table.count = 0;
    if (block == nullptr) return;
    if (readAt<uint32_t>(block, gps::kSizeOffset) < gps::kMinimumBlockSize) return;
    const int32_t hostCount = readAt<int32_t>(block, gps::kCountOffset);
    if (hostCount <= 0) return;
    const auto* array = readAt<const uint8_t*>(block, gps::kArrayOffset);
    // Only the first waypoints that fit are kept; the count says so too.
    const int32_t count = hostCount < kFlightPlanCapacity ? hostCount : kFlightPlanCapacity;
    if (array != nullptr) {
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t* record = array + static_cast<size_t>(i) * gps::kRecordSize;
            // A record whose size field does not match is not copied, though it still counts.
            if (readAt<uint32_t>(record, gps::kRecordSizeOffset) != gps::kRecordSize) continue;
            copyWaypoint(record, table.waypoints[i]);
        }
    }
    table.count = count;
    table.nextIndex = readAt<int32_t>(block, gps::kNextIndexOffset);
}

void copyFlightPlan() {
    if (gGpsBlock == nullptr) {
        gGpsBlock = static_cast<const uint8_t*>(findNamedValue(host::kGpsDataName));
    }
    copyFlightPlanFrom(gGpsBlock, gTable);
}

const FlightPlanWaypoint* GetFlightPlanWaypoint(int index) {
    if (index < 0 || index >= gTable.count) return nullptr;
    return &gTable.waypoints[index];
}

}  // namespace zentra
