/*
 * Keeps the host's traffic list. The constructor looks up the traffic interface once and resolves
 * the variable and unit ids; refresh asks the host for the aircraft within range_, copies the old
 * list to previous_ and fills current_ from the host's values. setRange and timedRefresh, the only
 * callers of refresh, hold lock_, as the getters do, so current() copies a whole list. Without an
 * interface each refresh returns at once and the list stays empty.
 */
#include "zentra/nd/traffic_tracker.h"

#include <algorithm>

#include "zentra/host_access/host_access.h"
#include "zentra/simdata/host_reader.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {
namespace {

// The host takes the range in metres: 40 nm is asked as 74080 m.
constexpr double kMetresPerNm = 1852.0;

// Every link of the lookup chain is checked, and each of the five methods the tracker calls must
// be present; any gap gives no interface.
host::TrafficInfo* findTrafficInterface() {
    host::PanelsTable* panels = hostPanels();
    if (!panels || !panels->queryInterface) return nullptr;
    auto* registered =
        static_cast<host::RegisteredInterface*>(panels->queryInterface(host::kTrafficInfoName));
    if (!registered || !registered->methods || !registered->methods->getInterface) return nullptr;
    auto* traffic = static_cast<host::TrafficInfo*>(
        registered->methods->getInterface(registered, host::kTrafficInfoName));
    if (!traffic || !traffic->methods) return nullptr;
    const host::TrafficInfoMethods& m = *traffic->methods;
    if (!m.variableId || !m.unitId || !m.aircraftWithin || !m.aircraftValue || !m.positionOnly)
        return nullptr;
    return traffic;
}

}  // namespace

// Without an interface the ids keep -1 and are never used.
TrafficTracker::TrafficTracker() : traffic_(findTrafficInterface()) {
    if (!traffic_) return;
    const auto var = [this](const char* name) {
        return traffic_->methods->variableId(traffic_, name);
    };
    const auto unit = [this](const char* name) {
        return traffic_->methods->unitId(traffic_, name);
    };
    latitude_ = var(host::kTrafficLatitude);
    longitude_ = var(host::kTrafficLongitude);
    planeAltitude_ = var(host::kTrafficAltitude);
    indicatedAltitude_ = var(host::kTrafficIndicatedAltitude);
    verticalSpeed_ = var(host::kTrafficVerticalSpeed);
    heightAboveGround_ = var(host::kTrafficHeightAboveGround);
    degrees_ = unit(host::kTrafficDegrees);
    feet_ = unit(host::kTrafficFeet);
    feetPerMinute_ = unit(host::kTrafficFeetPerMinute);
}

double TrafficTracker::range() const {
    std::lock_guard<std::mutex> hold(lock_);
    return range_;
}

void TrafficTracker::setRange(float nm) {
    std::lock_guard<std::mutex> hold(lock_);
    // The float range is compared in double against the one stored from a float, so setting the
    // same range again does not refresh.
    if (static_cast<double>(nm) == range_) return;
    range_ = nm;
    refresh();
}

void TrafficTracker::timedRefresh() {
    std::lock_guard<std::mutex> hold(lock_);
    const double now = SimTime();
    // Measured from the last timed refresh, not from lastRefresh_, so a range refresh does not
    // postpone it; the gap must be strictly over a second.
    if (now - lastTimedRefresh_ > 1.0) {
        lastTimedRefresh_ = now;
        refresh();
    }
}

// A copy taken under the lock, so a refresh on the other thread cannot change the list while the
// caller walks it.
TrafficList TrafficTracker::current() const {
    std::lock_guard<std::mutex> hold(lock_);
    return current_;
}

bool TrafficTracker::positionOnly() const {
    std::lock_guard<std::mutex> hold(lock_);
    return positionOnly_;
}

void TrafficTracker::refresh() {
    if (!traffic_) return;
    const host::TrafficInfoMethods& m = *traffic_->methods;
    positionOnly_ = m.positionOnly(traffic_) != 0;
    const double ownIndicated = IndicatedAltitude();
    // Indicated less true altitude is the own altimeter's error, added to each aircraft's true
    // altitude: indicated 5000 and true 5200 turn traffic at a true 6000 into 5800.
    const double ownTrue = AircraftPosition().altitude;
    const double ground = GroundElevation();
    const double now = SimTime();
    // Seconds since the refresh the previous list is from; vertical speeds
    // in position-only mode are its altitude changes over this time.
    const double interval = refreshed_ ? now - lastRefresh_ : 0.0;

    // previous_ must be copied before the loop overwrites current_.entries, since vertical speeds
    // are looked up there.
    const int oldCount = current_.count;
    // A host that reports more than asked, or a negative count, is cut to the buffer.
    const int count = std::clamp<int32_t>(
        m.aircraftWithin(traffic_, range_ * kMetresPerNm, kMaxTraffic, ids_.data()), 0,
        kMaxTraffic);
    previous_ = current_;

    const auto value = [&](uint32_t id, int32_t variable, int32_t unit) {
        double v = 0.0;
        // v starts at 0.0 and the call's result is not checked, so a value the host leaves
        // unwritten reads as 0.
        m.aircraftValue(traffic_, id, variable, unit, &v, 0);
        return v;
    };
    for (int i = 0; i < count; ++i) {
        TrafficEntry& e = current_.entries[i];
        e.id = ids_[i];
        e.latitude = value(e.id, latitude_, degrees_);
        e.longitude = value(e.id, longitude_, degrees_);
        if (positionOnly_) {
            e.altitude = value(e.id, planeAltitude_, feet_) + (ownIndicated - ownTrue);
            const TrafficEntry* before = nullptr;
            // An aircraft is matched to its previous entry by id over the old count; a newcomer
            // gets a vertical speed of 0.
            for (int j = 0; j < oldCount; ++j) {
                if (previous_.entries[j].id == e.id) {
                    before = &previous_.entries[j];
                    break;
                }
            }
            if (!before) {
                e.verticalSpeed = 0;
            } else if (interval > 0.0) {
                // Feet per minute from the altitude change over the interval in seconds: 50 ft
                // over 1.5 s gives 2000.
                e.verticalSpeed = truncToInt((e.altitude - before->altitude) * 60.0 / interval);
            } else {
                // An interval of 0 happens when a range refresh and a timed one fall at the same
                // simulation time.
                e.verticalSpeed = before->verticalSpeed;  // no time has passed
            }
            // The ground elevation under the own aircraft stands for every aircraft's ground here.
            e.heightAboveGround = truncToInt(e.altitude - ground);
        } else {
            e.altitude = value(e.id, indicatedAltitude_, feet_);
            e.verticalSpeed = truncToInt(value(e.id, verticalSpeed_, feetPerMinute_));
            e.heightAboveGround = truncToInt(value(e.id, heightAboveGround_, feet_));
        }
    }
    // Entries past count keep older data; readers go only up to count.
    current_.count = count;
    lastRefresh_ = now;
    refreshed_ = true;
}

}  // namespace zentra
