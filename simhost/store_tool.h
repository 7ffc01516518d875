#pragma once
// simhost's way to the programs that need a module's own code: zentra-tool,
// built beside the simhost executable (docs/simhost.md). Called by simhost's
// main for `simhost store ...` and for runs that write a snapshot.
#include <string>
#include <vector>

namespace simhost {

// zentra-tool's path: beside the running executable.
std::string zentraToolPath();

// Runs zentra-tool with args (without the program name), sharing simhost's
// standard streams, and returns its exit status. When the tool cannot be
// started, one line on stderr says why and the status is 2; a tool ended by
// a signal gives 128 plus the signal, as a shell reports it.
int runZentraTool(const std::vector<std::string>& args);

}  // namespace simhost
