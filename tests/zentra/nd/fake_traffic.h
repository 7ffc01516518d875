/*
 * Stands in for the host's traffic interface: while a FakeTraffic lives, its panels table sits in
 * ImportTable, and code under test reaches the traffic methods by the table's lookup, then
 * getInterface, then the TrafficInfo methods. The static callbacks find the fake through one
 * process-wide pointer, so one fake can be live at a time. The search returns the listed aircraft
 * within the radius and the value call answers per aircraft id, while the names asked for and the
 * radii searched are recorded for tests to check.
 */
#pragma once
// A traffic interface for unit tests, offered through the module's
// ImportTable for the fake's lifetime. Aircraft are given in the order the
// search returns them; every call is counted.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/panels.h"
#include "host/traffic_info.h"
#include "zentra/host_access/host_access.h"

namespace zentra::nd_test {

// distanceNm is checked against the search radius in metres at 1852 per nautical mile; the other
// fields are what aircraftValue gives for each variable.
struct FakeAircraft {
    uint32_t id = 0;
    double distanceNm = 0.0;
    double latitude = 0.0, longitude = 0.0;
    double planeAltitude = 0.0, indicatedAltitude = 0.0;
    double verticalSpeed = 0.0, heightAboveGround = 0.0;
};

class FakeTraffic {
  public:
    // Which step of the lookup chain fails: NoLookup leaves the table without a lookup, NoObject
    // makes the lookup give null, NoInterface makes getInterface give null.
    enum class Offer { Interface, NoLookup, NoObject, NoInterface };

    explicit FakeTraffic(Offer offer = Offer::Interface) : offer_(offer) {
        current() = this;
        if (offer != Offer::NoLookup) table_.queryInterface = &lookup;
        ImportTable.panels.table = &table_;
    }
    // Clears ImportTable and the current pointer so no callback reaches a destroyed fake.
    ~FakeTraffic() {
        ImportTable.panels.table = nullptr;
        current() = nullptr;
    }
    // Not copyable, as ImportTable and the current pointer hold this object's address.
    FakeTraffic(const FakeTraffic&) = delete;
    FakeTraffic& operator=(const FakeTraffic&) = delete;

    std::vector<FakeAircraft> aircraft;
    bool positionOnly = false;
    // Lets a test make the search claim a count other than the ids it wrote.
    std::optional<int32_t> reportedCount;  // what the search claims it wrote, when set
    std::vector<double> searchRadii;
    std::vector<std::string> variableNames, unitNames;

    static constexpr int32_t kUnitDegrees = 3, kUnitFeet = 7, kUnitFeetPerMinute = 10;

  private:
    // Static storage so the static callbacks, which get no fake passed in, can reach the live one;
    // self() dereferences it and needs a fake to exist.
    static FakeTraffic*& current() {
        static FakeTraffic* fake = nullptr;
        return fake;
    }
    static FakeTraffic& self() { return *current(); }

    static void* lookup(const char* name) {
        if (self().offer_ == Offer::NoObject || std::strcmp(name, host::kTrafficInfoName) != 0)
            return nullptr;
        return &self().registered_;
    }
    static void* getInterface(host::RegisteredInterface*, const char* name) {
        if (self().offer_ == Offer::NoInterface || std::strcmp(name, host::kTrafficInfoName) != 0)
            return nullptr;
        return &self().traffic_;
    }
    static const char* const* variables() {
        static const char* const names[] = {
            host::kTrafficLatitude,      host::kTrafficLongitude,
            host::kTrafficAltitude,      host::kTrafficIndicatedAltitude,
            host::kTrafficVerticalSpeed, host::kTrafficHeightAboveGround};
        return names;
    }
    // Gives ids 20 to 25 in the order of variables(), -1 for any other name; every name asked is
    // recorded, found or not.
    static int32_t variableId(host::TrafficInfo*, const char* name) {
        self().variableNames.emplace_back(name);
        for (int32_t i = 0; i < 6; ++i) {
            if (std::strcmp(variables()[i], name) == 0) return 20 + i;
        }
        return -1;
    }
    static int32_t unitId(host::TrafficInfo*, const char* name) {
        self().unitNames.emplace_back(name);
        if (std::strcmp(name, host::kTrafficDegrees) == 0) return kUnitDegrees;
        if (std::strcmp(name, host::kTrafficFeet) == 0) return kUnitFeet;
        if (std::strcmp(name, host::kTrafficFeetPerMinute) == 0) return kUnitFeetPerMinute;
        return -1;
    }
    // The radius is in metres: an aircraft at 2 nm is 3704 m away and is found by a search of
    // 3704. At most max ids are written, in list order, and the return is reportedCount when set,
    // otherwise the number written.
    static int32_t aircraftWithin(host::TrafficInfo*, double radius, int32_t max, uint32_t* ids) {
        FakeTraffic& f = self();
        f.searchRadii.push_back(radius);
        int32_t n = 0;
        for (const FakeAircraft& a : f.aircraft) {
            if (n < max && a.distanceNm * 1852.0 <= radius) ids[n++] = a.id;
        }
        return f.reportedCount.value_or(n);
    }
    // Each variable answers only in its own unit, so a wrong unit shows.
    static int32_t aircraftValue(host::TrafficInfo*, uint32_t id, int32_t variable, int32_t unit,
                                 double* value, int32_t) {
        *value = -99999.0;
        // -99999 stays for an unknown variable or wrong unit; a known id still returns 1 then, and
        // an id not in the list returns 0.
        for (const FakeAircraft& a : self().aircraft) {
            if (a.id != id) continue;
            const double fields[] = {a.latitude,          a.longitude,     a.planeAltitude,
                                     a.indicatedAltitude, a.verticalSpeed, a.heightAboveGround};
            const int32_t units[] = {kUnitDegrees, kUnitDegrees,       kUnitFeet,
                                     kUnitFeet,    kUnitFeetPerMinute, kUnitFeet};
            const int32_t i = variable - 20;
            if (i >= 0 && i < 6 && units[i] == unit) *value = fields[i];
            return 1;
        }
        return 0;
    }
    static int32_t positionOnlyFlag(host::TrafficInfo*) { return self().positionOnly ? 1 : 0; }

    // The empty braces and the nullptr leave those method slots unset; only slots given a function
    // answer.
    static constexpr host::RegisteredInterfaceMethods kRegistered = {{}, &getInterface};
    static constexpr host::TrafficInfoMethods kTraffic = {
        {}, &variableId, &unitId, &aircraftWithin, nullptr, &aircraftValue, {}, &positionOnlyFlag};

    Offer offer_;
    host::PanelsTable table_;
    host::RegisteredInterface registered_{&kRegistered};
    host::TrafficInfo traffic_{&kTraffic};
};

}  // namespace zentra::nd_test
