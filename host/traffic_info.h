#pragma once
// The host's traffic interface: simhost implements it, a module's traffic
// tracker calls it. Both are method tables in fixed slots, each method taking
// its object first, as a host built in another language would lay them out.
#include <cstddef>
#include <cstdint>

namespace host {

// The name the module hands to the panels' interface lookup and then to the
// registered object's getInterface.
inline constexpr const char kTrafficInfoName[] = "ITrafficInfo";

// Variable names and unit names the traffic interface resolves to ids.
inline constexpr const char kTrafficLatitude[] = "PLANE LATITUDE";
inline constexpr const char kTrafficLongitude[] = "PLANE LONGITUDE";
inline constexpr const char kTrafficAltitude[] = "PLANE ALTITUDE";
inline constexpr const char kTrafficIndicatedAltitude[] = "INDICATED ALTITUDE";
inline constexpr const char kTrafficVerticalSpeed[] = "VELOCITY WORLD Y";
inline constexpr const char kTrafficHeightAboveGround[] = "PLANE ALT ABOVE GROUND";
inline constexpr const char kTrafficDegrees[] = "DEGREES";
inline constexpr const char kTrafficFeet[] = "FEET";
inline constexpr const char kTrafficFeetPerMinute[] = "FEET PER MINUTE";

// Most aircraft one search hands back.
inline constexpr int32_t kTrafficMaxAircraft = 100;

using UnusedMethod = void (*)();

struct TrafficInfo;

struct TrafficInfoMethods {
    UnusedMethod unused0to7[8];
    // Ids for a variable or unit name; negative when unknown.
    int32_t (*variableId)(TrafficInfo* self, const char* name);
    int32_t (*unitId)(TrafficInfo* self, const char* name);
    // Writes the ids of the aircraft within the radius (own aircraft first),
    // at most maxCount; returns how many.
    int32_t (*aircraftWithin)(TrafficInfo* self, double radiusMetres, int32_t maxCount,
                              uint32_t* ids);
    UnusedMethod unused11;
    // Writes one aircraft's variable in the unit; non-zero when known.
    int32_t (*aircraftValue)(TrafficInfo* self, uint32_t id, int32_t variable, int32_t unit,
                             double* value, int32_t reserved);
    UnusedMethod unused13to14[2];
    // Non-zero: read only position and true altitude.
    int32_t (*positionOnly)(TrafficInfo* self);
};

struct TrafficInfo {
    const TrafficInfoMethods* methods;
};

struct RegisteredInterface;

// The object the panels' interface lookup returns.
struct RegisteredInterfaceMethods {
    UnusedMethod unused0to1[2];
    void* (*getInterface)(RegisteredInterface* self, const char* name);
};

struct RegisteredInterface {
    const RegisteredInterfaceMethods* methods;
};

constexpr size_t kMethodSlot = sizeof(void*);
static_assert(offsetof(TrafficInfoMethods, variableId) == 8 * kMethodSlot);
static_assert(offsetof(TrafficInfoMethods, unitId) == 9 * kMethodSlot);
static_assert(offsetof(TrafficInfoMethods, aircraftWithin) == 10 * kMethodSlot);
static_assert(offsetof(TrafficInfoMethods, aircraftValue) == 12 * kMethodSlot);
static_assert(offsetof(TrafficInfoMethods, positionOnly) == 15 * kMethodSlot);
static_assert(offsetof(RegisteredInterfaceMethods, getInterface) == 2 * kMethodSlot);

}  // namespace host
