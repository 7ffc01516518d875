// simhost: the host stand-in. Usage in docs/simhost.md and `simhost --help`.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "simhost/channel_list.h"
#include "simhost/cli.h"
#include "simhost/host_error.h"
#include "simhost/import_command.h"
#include "simhost/live_view.h"
#include "simhost/readable_text.h"
#include "simhost/run.h"
#include "simhost/store_tool.h"

// Returns 2 on any error caught here; a HostError message is printed as it stands, while any other
// exception gets a prefix and passes through readable.
int main(int argc, char** argv) {
    // Store commands and snapshot runs need the module's own code: zentra-tool
    // has it, simhost does not.
    if (argc > 1 && std::string(argv[1]) == "store") {
        // Dispatched before the try, so its exceptions are not caught by the handlers below; it
        // receives every argument from "store" on.
        return simhost::runZentraTool(std::vector<std::string>(argv + 1, argv + argc));
    }
    try {
        // Flight logs: imported to a scenario, or imported and flown.
        if (argc > 1 && (std::string(argv[1]) == "import" || std::string(argv[1]) == "replay")) {
            // The command word itself is not passed on.
            const std::vector<std::string> args(argv + 2, argv + argc);
            return std::string(argv[1]) == "import" ? simhost::runImportCommand(args)
                                                    : simhost::runReplayCommand(args);
        }
        const simhost::CommandLine cl = simhost::parseCommandLine(argc, argv);
        switch (cl.action) {
            case simhost::CommandAction::Help:
                std::cout << simhost::helpText();
                return 0;
            case simhost::CommandAction::ViewHelp:
                std::cout << simhost::viewHelpText();
                return 0;
            case simhost::CommandAction::View:
                return simhost::runLiveView(cl.options, std::cout, std::cerr);
            case simhost::CommandAction::Channels:
                std::cout << simhost::channelListText();
                return 0;
            case simhost::CommandAction::Run:
                // A run with a snapshot file goes to the store tool instead, with "snapshot" put
                // before all of the original arguments.
                if (!cl.options.snapshotFile.empty()) {
                    std::vector<std::string> args = {"snapshot"};
                    args.insert(args.end(), argv + 1, argv + argc);
                    return simhost::runZentraTool(args);
                }
                return simhost::runSimhost(cl.options, std::cout, std::cerr);
        }
    } catch (const simhost::HostError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << simhost::readable(std::string("simhost: ") + e.what()) << "\n";
        return 2;
    }
    // Reached only when the action matches no case.
    return 0;
}
