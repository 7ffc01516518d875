/*
 * Implements the import and replay commands. parseArgs reads the log path, an output path and the
 * import options, taking the options from one table of option specs, and importFile reads the log
 * and converts it. Import writes the scenario to a file. Replay writes it to a temporary file and
 * runs it with the remaining run options. The same table produces the help lines, so a new row
 * adds both the option and its help.
 */
#include "simhost/import_command.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "simhost/cli.h"
#include "simhost/flight_log_import.h"
#include "simhost/host_error.h"
#include "simhost/run.h"
#include "simhost/store_tool.h"
#include "simhost/text_words.h"
#include "simhost/whole_file.h"

namespace simhost {
namespace {

// One import option: apply receives the parsed value, or 0 for a switch.
struct ImportOptionSpec {
    const char* name;
    const char* value;  // null: a switch
    const char* help;
    std::function<void(ImportOptions&, double)> apply;
};

// Built once on first call; parseArgs and importHelpText both read it.
const std::vector<ImportOptionSpec>& importOptions() {
    static const std::vector<ImportOptionSpec> specs = {
        {"--max-rpm", "N", "engine rpm shown as 100 % N1 (default 2700)",
         [](ImportOptions& o, double v) { o.channels.maxRpm = v; }},
        {"--fuel-density", "X", "fuel weight, lb per US gallon (default 6.0)",
         [](ImportOptions& o, double v) { o.channels.fuelDensity = v; }},
        {"--tank-capacity", "GAL", "each tank's capacity (default: the most fuel logged)",
         [](ImportOptions& o, double v) { o.channels.tankCapacity = v; }},
        {"--fixed-gear", nullptr, "the gear is always down",
         [](ImportOptions& o, double) { o.ground.fixedGear = true; }},
        {"--gear-height", "FT", "a retractable gear is down below this height (default 500)",
         [](ImportOptions& o, double v) { o.ground.gearHeight = v; }},
        {"--liftoff-speed", "KT",
         "below this airspeed, near the ground, on the ground (default 50)",
         [](ImportOptions& o, double v) { o.ground.liftoffSpeed = v; }},
    };
    return specs;
}

struct ParsedArgs {
    std::string logFile;
    std::string outFile;  // import only
    ImportOptions options;
    std::vector<std::string> rest;  // replay: the run options
};

// Checked before parsing, so --help anywhere wins even beside bad options.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

ParsedArgs parseArgs(const std::string& command, const std::vector<std::string>& args,
                     bool passRest) {
    ParsedArgs p;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool inlineValue = false;
        // Only words starting with -- split at the first =; e.g. --max-rpm=2400 becomes the option
        // --max-rpm with value 2400, while a log path containing = stays whole.
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Uses the inline value, else consumes the next word; throws for --gear-height as the last
        // word or for --gear-height= with nothing after it.
        auto takeValue = [&](const char* what) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    throw HostError("simhost " + command + ": " + arg + ": needs a value (" + what +
                                    ")");
                }
                value = args[++i];
            }
            if (value.empty()) throw HostError("simhost " + command + ": " + arg + ": empty value");
        };
        const ImportOptionSpec* option = nullptr;
        // The table's names differ, so at most one spec matches.
        for (const ImportOptionSpec& s : importOptions()) {
            if (arg == s.name) option = &s;
        }
        if (option) {
            double v = 0.0;
            if (option->value) {
                takeValue(option->value);
                auto n = parseNumber(value);
                // Every valued option must be a positive number; 0, negatives and text are refused
                // with the value quoted.
                if (!n || *n <= 0.0) {
                    throw HostError("simhost " + command + ": " + arg +
                                    ": expected a number above 0, got " + inQuotes(value));
                }
                v = *n;
            } else if (inlineValue) {
                throw HostError("simhost " + command + ": " + arg + ": takes no value");
            }
            option->apply(p.options, v);
        } else if (!passRest && arg == "--out") {
            takeValue("FILE");
            p.outFile = value;
        } else if (p.logFile.empty() && arg.rfind("-", 0) != 0) {
            p.logFile = args[i];
        } else if (passRest) {
            // Refused because the replay supplies its own --scenario naming the temporary file.
            if (arg == "--scenario") {
                throw HostError("simhost replay: --scenario: the replay flies the imported log");
            }
            p.rest.push_back(args[i]);
        } else {
            throw HostError("simhost import: unknown " +
                            std::string(arg.rfind("-", 0) == 0 ? "option " : "argument ") +
                            inQuotes(arg) + " (simhost --help lists the options)");
        }
    }
    if (p.logFile.empty()) throw HostError("simhost " + command + ": which log? (FILE.csv)");
    return p;
}

ImportResult importFile(const ParsedArgs& p) {
    const std::string text = readWholeFile(p.logFile, "cannot read the log");
    return importFlightLog(text, p.logFile, p.options);
}

// A temporary scenario, removed when the replay ends however it ends.
class TempScenario {
  public:
    // mkstemps creates a unique file, replacing the six X's and keeping the 4-character .scn
    // suffix. The descriptor is closed and the text is written by path. An unset or empty TMPDIR
    // falls back to /tmp.
    explicit TempScenario(const std::string& text) {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/simhost-replay-XXXXXX.scn";
        const int fd = mkstemps(path_.data(), 4);
        if (fd < 0) throw HostError(path_, 0, "cannot make the temporary scenario");
        ::close(fd);
        writeFileAtomically(path_, text);
    }
    // Removes the file whether the replay returns or throws.
    ~TempScenario() { ::unlink(path_.c_str()); }
    // Copies are deleted so that only one object unlinks the path.
    TempScenario(const TempScenario&) = delete;
    TempScenario& operator=(const TempScenario&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

int runImportCommand(const std::vector<std::string>& args) {
    if (asksForHelp(args)) {
        std::cout << importHelpText();
        return 0;
    }
    const ParsedArgs p = parseArgs("import", args, false);
    // Replaces only an extension after the last slash; e.g. logs/flight.v2.csv gives
    // logs/flight.v2.scn, and logs.d/flight gives logs.d/flight.scn.
    std::string out = p.outFile;
    if (out.empty()) {
        const size_t dot = p.logFile.find_last_of('.');
        const size_t slash = p.logFile.find_last_of('/');
        const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        out = (hasExt ? p.logFile.substr(0, dot) : p.logFile) + ".scn";
    }
    // Writing over the log would lose the recording.
    std::error_code ec;
    // With an error_code, equivalent returns false instead of throwing when the output does not
    // exist yet, so a new output passes.
    if (std::filesystem::equivalent(p.logFile, out, ec)) {
        throw HostError(out, 0, "is the log itself: choose another --out");
    }
    // Runs after the path check, so a clash is reported before the log is read.
    const ImportResult r = importFile(p);
    writeFileAtomically(out, r.scenario);
    std::cerr << r.summary << "simhost: wrote " << out << "\n";
    return 0;
}

int runReplayCommand(const std::vector<std::string>& args) {
    if (asksForHelp(args)) {
        std::cout << importHelpText() << "run options: simhost --help\n";
        return 0;
    }
    const ParsedArgs p = parseArgs("replay", args, true);
    const ImportResult r = importFile(p);
    std::cerr << r.summary;
    // Lives until the function returns, so the file exists for the whole run.
    const TempScenario scenario(r.scenario);
    // Builds an argv that starts with a program name, so parseCommandLine reads the run options as
    // it would on simhost's own command line.
    std::vector<std::string> words = {"simhost", "--scenario", scenario.path()};
    words.insert(words.end(), p.rest.begin(), p.rest.end());
    std::vector<char*> argv;
    // The pointers refer into words, which outlives every use of argv.
    for (std::string& w : words) argv.push_back(w.data());
    const CommandLine cl = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // With a snapshot file, the same words after the program name go to runZentraTool under its
    // snapshot command.
    if (!cl.options.snapshotFile.empty()) {
        // Snapshot runs need the module's own code: zentra-tool flies them.
        std::vector<std::string> toolArgs = {"snapshot"};
        toolArgs.insert(toolArgs.end(), words.begin() + 1, words.end());
        return runZentraTool(toolArgs);
    }
    return runSimhost(cl.options, std::cout, std::cerr);
}

std::string importHelpText() {
    std::string out =
        "  import FILE.csv [--out FILE.scn] [IMPORT OPTIONS]\n"
        "                        a flight data log as a scenario (docs/import.md)\n"
        "  replay FILE.csv [IMPORT OPTIONS] [OPTIONS]\n"
        "                        import and fly it at once, with any run option\n"
        "import options:\n";
    for (const ImportOptionSpec& s : importOptions()) {
        std::string head = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // Pads the name column to 24 characters, or one space past a longer name; e.g. "
        // --max-rpm N" (13 characters) gets 11 spaces.
        head.resize(std::max<size_t>(head.size() + 1, 24), ' ');
        out += head + s.help + "\n";
    }
    return out;
}

}  // namespace simhost
