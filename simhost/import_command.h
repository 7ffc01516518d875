#pragma once
// `simhost import` and `simhost replay`: a flight log made into a scenario,
// written to a file or flown at once with the usual run options. Called by
// simhost's main with the words after the command name.
#include <string>
#include <vector>

namespace simhost {

// Writes the scenario (default: the log's name with .scn) and the summary on
// stderr; returns the exit status. Throws HostError on bad input or options.
int runImportCommand(const std::vector<std::string>& args);

// Imports to a temporary scenario and runs it; every run option but
// --scenario passes through.
int runReplayCommand(const std::vector<std::string>& args);

std::string importHelpText();

}  // namespace simhost
