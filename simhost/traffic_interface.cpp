/*
 * Serves the modules' traffic queries through two C-style objects, each a method table plus an
 * owner pointer, so a plain call on an object finds its way back to the instance. lookup hands out
 * the registered object, and its lookup of the traffic-info name yields the traffic object, whose
 * methods turn names into ids and read aircraft. Each query calls the source anew, so it sees the
 * aircraft at that moment.
 */
#include "simhost/traffic_interface.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "simhost/aircraft_vars.h"

namespace simhost {
namespace {

constexpr double kMetresPerNm = 1852.0;

// Binds a variable name to its natural unit and the TrafficAircraft member that holds it, so
// aircraftValue reads every variable through one pointer-to-member.
struct TrafficVariable {
    const char* name;
    const char* unit;  // the natural unit of its value
    double TrafficAircraft::*field;
};

// Variable ids are the positions in this table, from 1.
const TrafficVariable kVariables[] = {
    {host::kTrafficLatitude, "degree", &TrafficAircraft::latitude},
    {host::kTrafficLongitude, "degree", &TrafficAircraft::longitude},
    {host::kTrafficAltitude, "foot", &TrafficAircraft::altitude},
    {host::kTrafficIndicatedAltitude, "foot", &TrafficAircraft::indicatedAltitude},
    {host::kTrafficVerticalSpeed, "feet per minute", &TrafficAircraft::verticalSpeed},
    {host::kTrafficHeightAboveGround, "foot", &TrafficAircraft::heightAboveGround},
};
constexpr int32_t kVariableCount = static_cast<int32_t>(std::size(kVariables));

// ASCII case-insensitive equality: only a to z are folded to upper case, and every other byte must
// match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto up = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; };
        if (up(a[i]) != up(b[i])) return false;
    }
    return true;
}

// Recovers the instance from the object pointer a method receives. The object is the holder's
// first member, and the standard-layout assertion backs reading the holder at that same address. A
// null self gives null, which each method turns into its failure value.
template <typename Holder, typename Object>
TrafficInterface* ownerOf(Object* self) {
    static_assert(std::is_standard_layout_v<Holder>);
    return self ? reinterpret_cast<Holder*>(self)->owner : nullptr;
}

}  // namespace

TrafficInterface::TrafficInterface(Source source) : source_(std::move(source)) {
    // One pair of tables is shared by every instance. The lambdas capture nothing, so they convert
    // to plain function pointers and find their instance through ownerOf.
    static const host::RegisteredInterfaceMethods registeredMethods = {
        {nullptr, nullptr},
        [](host::RegisteredInterface* self, const char* name) -> void* {
            TrafficInterface* t = ownerOf<Registered>(self);
            if (!t || !name || std::strcmp(name, host::kTrafficInfoName) != 0) return nullptr;
            return &t->traffic_.object;
        },
    };
    static const host::TrafficInfoMethods trafficMethods = {
        {},
        [](host::TrafficInfo* self, const char* name) {
            const TrafficInterface* t = ownerOf<Traffic>(self);
            return t ? t->variableId(name) : -1;
        },
        [](host::TrafficInfo* self, const char* name) {
            const TrafficInterface* t = ownerOf<Traffic>(self);
            return t ? t->unitId(name) : -1;
        },
        [](host::TrafficInfo* self, double radius, int32_t maxCount, uint32_t* ids) {
            const TrafficInterface* t = ownerOf<Traffic>(self);
            return t ? t->aircraftWithin(radius, maxCount, ids) : 0;
        },
        nullptr,
        [](host::TrafficInfo* self, uint32_t id, int32_t variable, int32_t unit, double* value,
           int32_t) {
            const TrafficInterface* t = ownerOf<Traffic>(self);
            return t ? t->aircraftValue(id, variable, unit, value) : 0;
        },
        {},
        [](host::TrafficInfo* self) {
            const TrafficInterface* t = ownerOf<Traffic>(self);
            return t ? t->positionOnly() : 0;
        },
    };
    // The owner pointers tie both objects to this instance's address.
    registered_ = Registered{{&registeredMethods}, this};
    traffic_ = Traffic{{&trafficMethods}, this};
}

void* TrafficInterface::lookup(const char* name) {
    if (!name || std::strcmp(name, host::kTrafficInfoName) != 0) return nullptr;
    return &registered_.object;
}

int32_t TrafficInterface::variableId(const char* name) const {
    if (!name) return -1;
    // Linear search where the id is the position plus one, so a name matching the third entry
    // gives 3.
    for (int32_t i = 0; i < kVariableCount; ++i) {
        if (sameName(name, kVariables[i].name)) return i + 1;
    }
    return -1;
}

int32_t TrafficInterface::unitId(const char* name) const { return name ? unitsEnum(name) : -1; }

int32_t TrafficInterface::aircraftWithin(double radiusMetres, int32_t maxCount,
                                         uint32_t* ids) const {
    // A NaN radius fails the comparison and is rejected too.
    if (!ids || maxCount <= 0 || !(radiusMetres >= 0.0)) return 0;
    int32_t n = 0;
    for (const TrafficAircraft& a : source_().aircraft) {
        // The list is cut at maxCount in source order, so the own aircraft, at distance 0, takes
        // the first slot.
        if (n == maxCount) break;
        // The test is inclusive: with a radius of 9260 metres, an aircraft at exactly 5 nm (5 ×
        // 1852) is counted.
        if (a.distanceNm * kMetresPerNm <= radiusMetres) ids[n++] = a.id;
    }
    return n;
}

int32_t TrafficInterface::aircraftValue(uint32_t id, int32_t variable, int32_t unit,
                                        double* value) const {
    if (!value) return 0;
    *value = 0.0;
    // Because value was zeroed first, a bad variable id and an unknown aircraft both return 0 with
    // 0 stored.
    if (variable < 1 || variable > kVariableCount) return 0;
    const TrafficVariable& v = kVariables[variable - 1];
    for (const TrafficAircraft& a : source_().aircraft) {
        // The first aircraft with the id answers, its value converted from the variable's natural
        // unit to the requested unit id.
        if (a.id == id) {
            *value = convertUnits(a.*v.field, v.unit, unit);
            return 1;
        }
    }
    return 0;
}

int32_t TrafficInterface::positionOnly() const { return source_().positionOnly ? 1 : 0; }

}  // namespace simhost
