#include "simhost/log_scenario_writer.h"

#include <algorithm>
#include <cstdio>

#include "simhost/aircraft_vars.h"
#include "simhost/readable_text.h"
#include "simhost/token_table.h"

namespace simhost {
namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v == 0.0 ? 0.0 : v);  // no "-0"
    return buf;
}

void keyframe(std::string& out, double t, const char* cmd, const std::string& channel,
              const std::string& value) {
    out += number(t);
    out += ' ';
    out += cmd;
    out += ' ';
    out += channel;
    out += ' ';
    out += value;
    out += '\n';
}

// Keyframes at the rows where the blend needs one: a linear channel keeps the
// first and last row of every stretch of equal values, a step channel only
// its changes; the scenario holds the rest.
template <typename T, typename Emit>
void keyframes(const std::vector<T>& v, bool step, Emit emit) {
    for (size_t i = 0; i < v.size(); ++i) {
        const bool changed = i == 0 || !(v[i] == v[i - 1]);
        const bool leaving = !step && i + 1 < v.size() && !(v[i + 1] == v[i]);
        if (changed || leaving) emit(i);
    }
}

// How the scenario blends the channel, from the host's own tables.
bool holdsUntilNextKey(const std::string& channel) {
    const auto& entries = findChannel(channel);
    if (!entries.empty()) return entries[0]->blend == Blend::Step;
    const AircraftVarEntry* av = findAircraftVarChannel(channel);
    return av && av->blend == Blend::Step;
}

}  // namespace

std::string writeImportedScenario(const ImportedFlight& f) {
    std::string out;
    out.reserve(f.time.size() * f.channels.size() * 8);
    // One comment line whatever the names hold.
    out += "# Imported from the flight log " + readable(f.source);
    if (!f.airframe.empty()) out += " (" + readable(f.airframe) + ")";
    out += " by simhost import.\n";
    out += "duration " + number(std::max(f.time.empty() ? 0.0 : f.time.back(), 1.0)) + "\n";
    bool anyPlaced = false;
    for (const LoggedWaypoint& w : f.plan) {
        if (!w.placed) continue;
        out += "waypoint " + w.ident + " " + number(w.latitude) + " " + number(w.longitude) + "\n";
        anyPlaced = true;
    }
    for (const ChannelSeries& s : f.channels) {
        out += "\n";
        if (!s.texts.empty()) {
            keyframes(s.texts, true, [&](size_t i) {
                keyframe(out, f.time[i], "text", s.channel, "\"" + s.texts[i] + "\"");
            });
        } else {
            keyframes(s.values, holdsUntilNextKey(s.channel), [&](size_t i) {
                keyframe(out, f.time[i], "set", s.channel, number(s.values[i]));
            });
        }
    }
    if (anyPlaced) {
        out += "\n0 shared nd_flight_plan 1\n0 shared nd_range " + number(f.ndRange) + "\n";
        for (size_t k = 0; k < f.plan.size(); ++k) {
            out += number(f.plan[k].activeFrom) + " next_waypoint " + std::to_string(k) + "\n";
        }
    }
    return out;
}

}  // namespace simhost
