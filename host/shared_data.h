#pragma once
// The shared data block: published under a host named variable by another
// module of the aircraft (simhost stands in for it), read and written by the
// displays of zentra. Only the fields below have a meaning for this system;
// the block's other bytes belong to its publisher.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace host {

inline constexpr char kSharedDataName[] = "KORU_SHARED_DATA";

// 32-bit fields at fixed byte offsets, native byte order.
struct SharedData {
    float pfdBrightness;
    float ndBrightness;
    float eicasBrightness;
    uint8_t unnamed12[8];
    int32_t pfdBaroUnit;          // 1 millibars, anything else inches of mercury
    int32_t pfdStandardPressure;  // non-zero: standard pressure selected
    int32_t pfdMach;              // 1: the autopilot speed is shown as Mach
    uint8_t unnamed32[20];
    int32_t ndMode;
    float ndRange;  // nautical miles
    int32_t ndVor1;
    int32_t ndCourse;
    int32_t ndVor2;
    int32_t ndAdf;
    int32_t ndFlightPlan;
    int32_t ndRangeRings;
    uint32_t ndPlanCentre;  // waypoint index of the plan mode's centre
};

static_assert(std::is_standard_layout_v<SharedData> && std::is_trivial_v<SharedData>);
static_assert(offsetof(SharedData, pfdBrightness) == 0);
static_assert(offsetof(SharedData, ndBrightness) == 4);
static_assert(offsetof(SharedData, eicasBrightness) == 8);
static_assert(offsetof(SharedData, pfdBaroUnit) == 20);
static_assert(offsetof(SharedData, pfdStandardPressure) == 24);
static_assert(offsetof(SharedData, pfdMach) == 28);
static_assert(offsetof(SharedData, ndMode) == 52);
static_assert(offsetof(SharedData, ndRange) == 56);
static_assert(offsetof(SharedData, ndVor1) == 60);
static_assert(offsetof(SharedData, ndCourse) == 64);
static_assert(offsetof(SharedData, ndVor2) == 68);
static_assert(offsetof(SharedData, ndAdf) == 72);
static_assert(offsetof(SharedData, ndFlightPlan) == 76);
static_assert(offsetof(SharedData, ndRangeRings) == 80);
static_assert(offsetof(SharedData, ndPlanCentre) == 84);
static_assert(sizeof(SharedData) == 88);

enum class SharedFieldType { Float, Int32, UInt32 };

constexpr SharedFieldType sharedFieldType(float SharedData::*) { return SharedFieldType::Float; }
constexpr SharedFieldType sharedFieldType(int32_t SharedData::*) { return SharedFieldType::Int32; }
constexpr SharedFieldType sharedFieldType(uint32_t SharedData::*) {
    return SharedFieldType::UInt32;
}

// The named fields by the names a host's tools give them.
struct SharedField {
    const char* name;
    size_t offset;
    SharedFieldType type;
    const char* meaning;
};

#define HOST_SHARED_FIELD(member, name, meaning)                                          \
    SharedField {                                                                         \
        name, offsetof(SharedData, member), sharedFieldType(&SharedData::member), meaning \
    }

inline constexpr SharedField kSharedFields[] = {
    HOST_SHARED_FIELD(pfdBrightness, "pfd_brightness", "PFD brightness factor"),
    HOST_SHARED_FIELD(ndBrightness, "nd_brightness", "ND brightness factor"),
    HOST_SHARED_FIELD(eicasBrightness, "eicas_brightness", "EICAS brightness factor"),
    HOST_SHARED_FIELD(pfdBaroUnit, "pfd_baro_unit", "PFD barometric unit: 1 millibars, else inHg"),
    HOST_SHARED_FIELD(pfdStandardPressure, "pfd_std_pressure", "PFD standard pressure selected"),
    HOST_SHARED_FIELD(pfdMach, "pfd_mach", "PFD autopilot speed shown as Mach"),
    HOST_SHARED_FIELD(ndMode, "nd_mode", "ND mode"),
    HOST_SHARED_FIELD(ndRange, "nd_range", "ND range, nautical miles"),
    HOST_SHARED_FIELD(ndVor1, "nd_vor1", "ND VOR 1 needle visible"),
    HOST_SHARED_FIELD(ndCourse, "nd_course", "ND course pointer visible"),
    HOST_SHARED_FIELD(ndVor2, "nd_vor2", "ND VOR 2 needle visible"),
    HOST_SHARED_FIELD(ndAdf, "nd_adf", "ND ADF needle visible"),
    HOST_SHARED_FIELD(ndFlightPlan, "nd_flight_plan", "ND flight plan visible"),
    HOST_SHARED_FIELD(ndRangeRings, "nd_range_rings", "ND range rings visible"),
    HOST_SHARED_FIELD(ndPlanCentre, "nd_plan_centre", "ND plan mode centre waypoint index"),
};

#undef HOST_SHARED_FIELD

}  // namespace host
