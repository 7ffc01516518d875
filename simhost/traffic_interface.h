#pragma once
// The host's traffic interface as the modules get it from the interface
// lookup: the registered object and the traffic object of host/traffic_info.h,
// answering from the aircraft a source reports at the moment of each call.
#include <cstdint>
#include <functional>
#include <vector>

#include "host/traffic_info.h"
#include "simhost/traffic_picture.h"

namespace simhost {

class TrafficInterface {
  public:
    struct Now {
        std::vector<TrafficAircraft> aircraft;  // own aircraft first
        bool positionOnly = false;
    };
    using Source = std::function<Now()>;

    explicit TrafficInterface(Source source);
    TrafficInterface(const TrafficInterface&) = delete;
    TrafficInterface& operator=(const TrafficInterface&) = delete;

    // What the panels' lookup returns for the name: the registered object for
    // "ITrafficInfo", else null.
    void* lookup(const char* name);

    // The operations behind the method tables.
    int32_t variableId(const char* name) const;
    int32_t unitId(const char* name) const;
    int32_t aircraftWithin(double radiusMetres, int32_t maxCount, uint32_t* ids) const;
    int32_t aircraftValue(uint32_t id, int32_t variable, int32_t unit, double* value) const;
    int32_t positionOnly() const;

  private:
    // Each object first, so a method's object leads back to this.
    struct Registered {
        host::RegisteredInterface object;
        TrafficInterface* owner;
    };
    struct Traffic {
        host::TrafficInfo object;
        TrafficInterface* owner;
    };
    Source source_;
    Registered registered_;
    Traffic traffic_;
};

}  // namespace simhost
