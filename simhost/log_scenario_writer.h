#pragma once
// Writes an imported flight as scenario text (docs/scenario.md): the flight
// plan, then each channel's keyframes where its value moves, then the
// waypoint sequencing events.
#include <string>
#include <vector>

#include "simhost/log_channels.h"
#include "simhost/log_flight_plan.h"

namespace simhost {

struct ImportedFlight {
    std::string source;        // the log's file name, for the heading comment
    std::string airframe;      // the log's airframe_name, if any
    std::vector<double> time;  // seconds of each row
    std::vector<ChannelSeries> channels;
    std::vector<LoggedWaypoint> plan;
    double ndRange = 10.0;  // nm, the ND range that shows the plan
};

std::string writeImportedScenario(const ImportedFlight& flight);

}  // namespace simhost
