#pragma once
// The host's GPS data block: simhost publishes it under a named variable,
// zentra copies its flight plan out of it. Readers take each field by its
// offset, since the block comes from another program and may be short.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace host {

inline constexpr char kGpsDataName[] = "FS2002 GPS DATA";

// One waypoint of the flight plan array, little-endian.
struct GpsWaypointRecord {
    uint32_t size;  // a record of another size is skipped
    uint8_t unnamed4[4];
    int64_t latitude;   // fixed point, see gpsLatitudeDegrees
    int64_t longitude;  // fixed point, see gpsLongitudeDegrees
    uint8_t unnamed24[32];
    char ident[8];  // zero-terminated when shorter
};

// The block's head. The waypoint array's address was a 32-bit word at byte
// 172; here it is a native pointer at the same place, so the head is packed.
#pragma pack(push, 4)
struct GpsDataHeader {
    uint32_t size;  // bytes in the block
    uint8_t unnamed4[72];
    int32_t nextIndex;
    uint8_t unnamed80[88];
    int32_t count;
    const GpsWaypointRecord* waypoints;
};
#pragma pack(pop)

static_assert(std::is_standard_layout_v<GpsWaypointRecord>);
static_assert(offsetof(GpsWaypointRecord, size) == 0);
static_assert(offsetof(GpsWaypointRecord, latitude) == 8);
static_assert(offsetof(GpsWaypointRecord, longitude) == 16);
static_assert(offsetof(GpsWaypointRecord, ident) == 56);
static_assert(sizeof(GpsWaypointRecord) == 64);

static_assert(std::is_standard_layout_v<GpsDataHeader>);
static_assert(offsetof(GpsDataHeader, size) == 0);
static_assert(offsetof(GpsDataHeader, nextIndex) == 76);
static_assert(offsetof(GpsDataHeader, count) == 168);
static_assert(offsetof(GpsDataHeader, waypoints) == 172);
static_assert(sizeof(GpsDataHeader) == 172 + sizeof(void*));

namespace gps {
constexpr size_t kSizeOffset = offsetof(GpsDataHeader, size);
constexpr size_t kNextIndexOffset = offsetof(GpsDataHeader, nextIndex);
constexpr size_t kCountOffset = offsetof(GpsDataHeader, count);
constexpr size_t kArrayOffset = offsetof(GpsDataHeader, waypoints);
// A block is used only when its size covers the array address.
constexpr size_t kMinimumBlockSize = sizeof(GpsDataHeader);
constexpr size_t kRecordSize = sizeof(GpsWaypointRecord);
constexpr size_t kRecordSizeOffset = offsetof(GpsWaypointRecord, size);
constexpr size_t kRecordLatitudeOffset = offsetof(GpsWaypointRecord, latitude);
constexpr size_t kRecordLongitudeOffset = offsetof(GpsWaypointRecord, longitude);
constexpr size_t kRecordIdentOffset = offsetof(GpsWaypointRecord, ident);
constexpr size_t kRecordIdentLength = sizeof(GpsWaypointRecord::ident);
}  // namespace gps

// Fixed-point coordinates. Latitude: degrees = value x 90 / (10001750 x 2^32);
// longitude: degrees = value x 360 / 2^64. Readers ignore the low 16 bits.
inline double gpsLatitudeDegrees(int64_t raw) {
    const auto cleared = static_cast<int64_t>(static_cast<uint64_t>(raw) & ~uint64_t{0xFFFF});
    return static_cast<double>(cleared) * 8.381903171539307e-08 * 2.4995625765491038e-08;
}

inline double gpsLongitudeDegrees(int64_t raw) {
    const auto cleared = static_cast<int64_t>(static_cast<uint64_t>(raw) & ~uint64_t{0xFFFF});
    return static_cast<double>(cleared) * 8.381903171539307e-08 * 2.3283064365386963e-10;
}

// Latitude clamped to the poles.
inline int64_t gpsLatitudeRaw(double degrees) {
    double v = std::fmax(-90.0, std::fmin(90.0, degrees)) * 10001750.0 * 4294967296.0 / 90.0;
    return static_cast<int64_t>(std::llround(v));
}

// Longitude wrapped to [-180, 180): 180 east reads as 180 west.
inline int64_t gpsLongitudeRaw(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    double v = d * 18446744073709551616.0 / 360.0;
    if (v >= 9223372036854775807.0) v = 9223372036854775807.0 - 65536.0;
    return static_cast<int64_t>(v);
}

}  // namespace host
