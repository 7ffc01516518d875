#pragma once
// A flight log CSV made into a scenario: read, cleaned, mapped to channels,
// the ground and the flight plan derived. Called by `simhost import` and
// `simhost replay`.
#include <string>
#include <string_view>

#include "simhost/ground_state.h"
#include "simhost/log_channels.h"
#include "simhost/log_layout.h"

namespace simhost {

struct ImportOptions {
    LogChannelOptions channels;
    GroundRules ground;
};

struct ImportResult {
    std::string scenario;  // the scenario text
    std::string summary;   // lines for the user, each ending in a newline
};

// Throws HostError naming the file (and line) on bad input, and when the log
// has no usable row or spans more than a day.
ImportResult importFlightLog(std::string_view text, const std::string& fileName,
                             const ImportOptions& options,
                             const LogLayout& layout = dataLoggerLayout());

}  // namespace simhost
