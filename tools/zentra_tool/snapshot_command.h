#pragma once
// `zentra-tool snapshot OPTIONS`: one simhost run, with simhost's run options,
// that also writes the zentra snapshot file named by `--snapshot FILE`
// (docs/simhost.md). `simhost --snapshot FILE ...` hands its whole command
// line here, since the sampler is module code that simhost does not hold.
#include <iosfwd>
#include <string>
#include <vector>

namespace zentra_tool {

// args after "snapshot". Exit status as simhost's: 0 done, 2 bad input or
// output (one line on err).
int runSnapshotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The snapshot lines of `zentra-tool --help`.
std::string snapshotHelpText();

}  // namespace zentra_tool
