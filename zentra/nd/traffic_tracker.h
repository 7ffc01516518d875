#pragma once
// The traffic around the aircraft, read from the host's traffic interface:
// refreshed at most once a second of simulation time, and at once when the
// traffic range changes. Refreshes run on the gauge thread (range change)
// and on the render thread (timed), so the lists are guarded.
#include <array>
#include <cstdint>
#include <mutex>

#include "host/traffic_info.h"

namespace zentra {

struct TrafficEntry {
    uint32_t id = 0;
    double latitude = 0.0;   // degrees
    double longitude = 0.0;  // degrees
    // Feet as the own altimeter reads it: the aircraft's indicated altitude,
    // or in position-only mode its true altitude shifted by the own
    // aircraft's altimeter error.
    double altitude = 0.0;
    int32_t verticalSpeed = 0;      // feet per minute
    int32_t heightAboveGround = 0;  // feet
};

constexpr int kMaxTraffic = host::kTrafficMaxAircraft;

// The aircraft of one refresh; entry 0 is the own aircraft when the host
// puts it first.
struct TrafficList {
    int count = 0;
    std::array<TrafficEntry, kMaxTraffic> entries{};
};

class TrafficTracker {
  public:
    // Obtains the interface and its ids from the host, when it offers one.
    TrafficTracker();
    TrafficTracker(const TrafficTracker&) = delete;
    TrafficTracker& operator=(const TrafficTracker&) = delete;

    bool hasInterface() const { return traffic_ != nullptr; }
    double range() const;

    // A new range (nautical miles) refreshes at once.
    void setRange(float nm);
    // Refreshes when SimTime is more than a second past the last timed refresh.
    void timedRefresh();

    TrafficList current() const;
    bool positionOnly() const;

  private:
    void refresh();  // with the lock held

    host::TrafficInfo* traffic_ = nullptr;
    int32_t latitude_ = -1, longitude_ = -1, planeAltitude_ = -1, indicatedAltitude_ = -1,
            verticalSpeed_ = -1, heightAboveGround_ = -1;
    int32_t degrees_ = -1, feet_ = -1, feetPerMinute_ = -1;

    mutable std::mutex lock_;
    double range_ = 0.0;
    double lastTimedRefresh_ = 0.0;
    double lastRefresh_ = 0.0;  // simulation time of the last refresh of any kind
    bool refreshed_ = false;
    bool positionOnly_ = false;
    std::array<uint32_t, kMaxTraffic> ids_{};
    TrafficList previous_;
    TrafficList current_;
};

}  // namespace zentra
