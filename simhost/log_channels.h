#pragma once
// A cleaned flight log as scenario channels: one value per log row for each
// channel the log feeds, in the channel's unit (docs/import.md lists every
// mapping).
#include <string>
#include <vector>

#include "simhost/ground_state.h"
#include "simhost/log_rows.h"

namespace simhost {

struct LogChannelOptions {
    double maxRpm = 2700.0;     // engine rpm shown as 100 % N1
    double fuelDensity = 6.0;   // lb per US gallon (avgas)
    double tankCapacity = 0.0;  // US gal per tank; 0: the largest quantity logged
    double runningRpm = 400.0;  // at or above it the engine runs
};

struct ChannelSeries {
    std::string channel;
    std::vector<double> values;      // numeric channels: one per row
    std::vector<std::string> texts;  // text channels: one per row
};

std::vector<ChannelSeries> logChannels(const LogRows& rows, const GroundState& ground,
                                       const LogChannelOptions& options);

}  // namespace simhost
