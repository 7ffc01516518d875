#pragma once
// Channels that follow from others. The simulator fills, each frame after the
// scenario's tracks, every derived channel that the scenario does not set, so
// that an aircraft described by a few channels is coherent: its altitudes,
// air data and ground speed agree. The table (derivations()) drives both the
// computing and `simhost channels`.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "simhost/scenario.h"
#include "simhost/sim_variables.h"

namespace simhost {

// Aircraft-variable values by channel, as the simulator keeps them.
using AircraftValues = std::map<std::string, double>;

// The aircraft as it is now: channel values in natural units, whatever set
// them (a track, a raw token, an earlier derivation).
class AircraftNow {
  public:
    AircraftNow(const SimVariables& vars, const AircraftValues& aircraft,
                const std::set<std::string>& set)
        : vars_(vars), aircraft_(aircraft), set_(set) {}
    double operator()(const std::string& channel) const;
    // The scenario sets the channel itself.
    bool isSet(const std::string& channel) const { return set_.count(channel) != 0; }

  private:
    const SimVariables& vars_;
    const AircraftValues& aircraft_;
    const std::set<std::string>& set_;
};

struct Derivation {
    const char* channel;
    const char* rule;  // in words, for the channel list
    double (*compute)(const AircraftNow& now);
};

// In the order they are computed: each reads only channels above it or
// channels no derivation fills.
const std::vector<Derivation>& derivations();

class DerivedChannels {
  public:
    // A channel counts as set when the scenario has keyframes for it, or raw
    // values for one of its tokens.
    explicit DerivedChannels(const Scenario& scenario);

    void apply(SimVariables& vars, AircraftValues& aircraft) const;

    bool isSet(const std::string& channel) const { return set_.count(channel) != 0; }

  private:
    std::set<std::string> set_;
};

}  // namespace simhost
