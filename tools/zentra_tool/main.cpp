// zentra-tool: the commands that need the zentra module's own code. Usage in
// docs/simhost.md and `zentra-tool --help`.
#include <iostream>
#include <string>
#include <vector>

#include "tools/zentra_tool/snapshot_command.h"
#include "tools/zentra_tool/store_command.h"

int main(int argc, char** argv) {
    // Drops the program name; the argc > 0 guard covers a launch with an empty argv.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    // Everything after the command word, handed on unparsed; empty when there is none.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    // Each subcommand's exit status becomes the process's own.
    if (command == "store") return zentra_tool::runStoreCommand(rest, std::cout, std::cerr);
    if (command == "snapshot") return zentra_tool::runSnapshotCommand(rest, std::cout, std::cerr);
    // --help and -h write to stdout and return 0; the store and snapshot lines come from the
    // subcommands' own help functions.
    if (command == "--help" || command == "-h") {
        std::cout << "usage: zentra-tool store pack|unpack|check FILES\n"
                     "       zentra-tool snapshot --snapshot FILE [simhost's run options]\n"
                     "\n"
                     "The commands that run the zentra module's own code: simhost holds\n"
                     "none of it and hands `simhost store ...` and `simhost --snapshot`\n"
                     "runs to this program, found beside it.\n"
                     "\n"
                     "commands:\n"
                  << zentra_tool::storeHelpText() << zentra_tool::snapshotHelpText()
                  << "\n"
                     "Exit status: 0 done; 1 store check found something; 2 bad input\n"
                     "(one line on stderr names the file and problem; nothing is half\n"
                     "written). Formats: docs/configuration-store.md, docs/simhost.md.\n";
        return 0;
    }
    // An empty command and an unknown one both end with status 2, the same as bad input.
    std::cerr << "zentra-tool: "
              << (command.empty() ? "needs a command" : "unknown command \"" + command + "\"")
              << " (store or snapshot; zentra-tool --help)\n";
    return 2;
}
