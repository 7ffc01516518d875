/*
 * Fills, once per frame, every derived channel the scenario does not set itself. It walks the
 * kDerivations table in order. Each compute function reads channels through AircraftNow, which
 * looks first in the token variables and then in the aircraft map. Values written earlier in the
 * same apply() call are therefore visible to later rows. DerivedChannels decides once, from the
 * scenario's tracks, which channels count as set.
 */
#include "simhost/derived_channels.h"

#include <algorithm>
#include <cmath>

#include "simhost/aircraft_vars.h"
#include "simhost/standard_atmosphere.h"
#include "simhost/token_table.h"

namespace simhost {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kKelvin = 273.15;

// fmod keeps the sign of its input, so -30 becomes 330 and 370 becomes 10.
double wrapDegrees(double d) {
    const double w = std::fmod(d, 360.0);
    return w < 0.0 ? w + 360.0 : w;
}

double altitude(const AircraftNow& now) {
    // Only an indicated altitude set by the scenario is used here. The derived one is computed
    // later, from altitude itself, so this order avoids a loop.
    if (now.isSet("indicated_altitude")) return now("indicated_altitude");
    const double height = now.isSet("height_above_ground") ? now("height_above_ground") : 0.0;
    return now("ground_elevation") + height;
}

double heightAboveGround(const AircraftNow& now) {
    // A radio altimeter reads no less than the ground.
    return std::max(0.0, now("altitude") - now("ground_elevation"));
}

double onGround(const AircraftNow& now) { return now("height_above_ground") <= 0.0 ? 1.0 : 0.0; }

double trueAirspeed(const AircraftNow& now) {
    return now("mach") * speedOfSound(now("static_air_temperature"));
}

double totalAirTemperature(const AircraftNow& now) {
    const double m = now("mach");
    // The ram rise works in kelvin. At mach 0.8 and -40 °C: 233.15 × 1.128 = 262.99 K, which is
    // about -10.2 °C.
    return (now("static_air_temperature") + kKelvin) * (1.0 + 0.2 * m * m) - kKelvin;
}

struct GroundVelocity {
    double along;   // along the heading
    double across;  // across it, right positive
};

// The air velocity along the true heading plus the wind.
GroundVelocity groundVelocity(const AircraftNow& now) {
    // This is the wind's direction relative to the true heading. A 20-knot wind from dead ahead
    // (angle 0) takes 20 off the along speed and adds nothing across. The same wind from 90° gives
    // across = -20, a push to the left.
    const double windFrom = (now("wind_direction") - now("true_heading")) * kRadiansPerDegree;
    const double wind = now("wind_speed");
    return {now("true_airspeed") - wind * std::cos(windFrom), -wind * std::sin(windFrom)};
}

const std::vector<Derivation> kDerivations = {
    {"altitude", "indicated_altitude when set, else ground_elevation + height_above_ground",
     &altitude},
    {"indicated_altitude", "altitude (altimeter set to the local pressure)",
     [](const AircraftNow& n) { return n("altitude"); }},
    {"height_above_ground", "altitude - ground_elevation, not below 0", &heightAboveGround},
    {"on_ground", "1 when height_above_ground is 0, else 0", &onGround},
    {"static_air_temperature", "standard atmosphere at altitude",
     [](const AircraftNow& n) { return standardTemperature(n("altitude")); }},
    {"mach", "from indicated_airspeed (as calibrated) at altitude",
     [](const AircraftNow& n) {
         return machFromCalibrated(n("indicated_airspeed"), n("altitude"));
     }},
    {"true_airspeed", "mach x the speed of sound at static_air_temperature", &trueAirspeed},
    {"total_air_temperature", "static_air_temperature heated by the ram rise at mach",
     &totalAirTemperature},
    {"true_heading", "heading + magnetic_variation",
     [](const AircraftNow& n) { return wrapDegrees(n("heading") + n("magnetic_variation")); }},
    {"ground_speed", "true_airspeed along true_heading plus the wind, the part along the heading",
     [](const AircraftNow& n) { return groundVelocity(n).along; }},
    {"lateral_speed", "the same, the part across the heading",
     [](const AircraftNow& n) { return groundVelocity(n).across; }},
    {"gps_ground_speed", "the length of ground_speed and lateral_speed together",
     [](const AircraftNow& n) { return std::hypot(n("ground_speed"), n("lateral_speed")); }},
};

}  // namespace

double AircraftNow::operator()(const std::string& channel) const {
    const auto& entries = findChannel(channel);
    // A channel backed by tokens reads its first entry's value, decoded to natural units.
    if (!entries.empty()) return decodeValue(*entries.front(), vars_.value(entries.front()->token));
    auto it = aircraft_.find(channel);
    // A channel with no tokens and no stored aircraft value reads as 0.
    return it == aircraft_.end() ? 0.0 : it->second;
}

const std::vector<Derivation>& derivations() { return kDerivations; }

DerivedChannels::DerivedChannels(const Scenario& scenario) {
    for (const Track& t : scenario.tracks) {
        // Keyframed channels and aircraft-variable tracks mark their own name as set.
        if (t.target == TrackTarget::Channel || t.target == TrackTarget::AircraftVar) {
            set_.insert(t.name);
        } else if (t.target == TrackTarget::RawToken) {
            // A raw field wins over a value derived for it.
            for (const Derivation& d : kDerivations) {
                // A raw-token track marks every derivation whose channel maps to that token, so a
                // raw value is never overwritten.
                for (const TokenEntry* e : findChannel(d.channel)) {
                    if (e->token == t.token) set_.insert(d.channel);
                }
            }
        }
    }
}

void DerivedChannels::apply(SimVariables& vars, AircraftValues& aircraft) const {
    // AircraftNow holds references, so each value written below is seen by the derivations after
    // it.
    const AircraftNow now(vars, aircraft, set_);
    for (const Derivation& d : kDerivations) {
        if (isSet(d.channel)) continue;
        double v = d.compute(now);
        // Only absurd inputs (speeds near the largest number) overflow.
        if (!std::isfinite(v)) v = 0.0;
        const auto& entries = findChannel(d.channel);
        // The value goes to every token entry of the channel. Only a channel without tokens is
        // kept in the aircraft map.
        for (const TokenEntry* e : entries) vars.setNatural(*e, v);
        if (entries.empty()) aircraft[d.channel] = v;
    }
}

}  // namespace simhost
