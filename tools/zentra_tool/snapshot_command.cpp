/*
 * Runs one simhost session with a snapshot recorder attached. The arguments get a "simhost"
 * program name and go through simhost's own parser. Any action but Run, or a Run without a
 * snapshot file, is refused with status 2; otherwise runSimhost's status is returned. Errors
 * thrown while parsing or running become one line on err and status 2.
 */
#include "tools/zentra_tool/snapshot_command.h"

#include <exception>
#include <ostream>

#include "simhost/cli.h"
#include "simhost/host_error.h"
#include "simhost/run.h"
#include "tools/zentra_tool/snapshot_recorder.h"

namespace zentra_tool {

int runSnapshotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The options are simhost's, parsed by simhost's own table.
    std::vector<std::string> words = {"simhost"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers point into words, which outlives every use of argv below.
    for (std::string& w : words) argv.push_back(w.data());
    try {
        const simhost::CommandLine cl =
            simhost::parseCommandLine(static_cast<int>(argv.size()), argv.data());
        if (cl.action == simhost::CommandAction::Help) {
            out << "usage: zentra-tool snapshot --snapshot FILE [simhost's run options]\n\n"
                << snapshotHelpText();
            return 0;
        }
        if (cl.action != simhost::CommandAction::Run) {
            err << "zentra-tool snapshot: takes simhost's run options (simhost --help)\n";
            return 2;
        }
        if (cl.options.snapshotFile.empty()) {
            err << "zentra-tool snapshot: needs --snapshot FILE (zentra-tool --help)\n";
            return 2;
        }
        // Lives only for this run; its destructor detaches the table it installed after runSimhost
        // has returned.
        SnapshotRecorder recorder(cl.options.snapshotFile);
        return simhost::runSimhost(cl.options, out, &recorder);
    } catch (const simhost::HostError& e) {
        err << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "zentra-tool snapshot: " << e.what() << "\n";
    }
    return 2;
}

std::string snapshotHelpText() {
    return "  snapshot --snapshot FILE [OPTIONS]\n"
           "                            a simhost run with simhost's OPTIONS that also\n"
           "                            writes every zentra snapshot value at each\n"
           "                            captured frame to FILE as CSV\n";
}

}  // namespace zentra_tool
