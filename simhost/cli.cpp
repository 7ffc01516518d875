/*
 * Parses the simhost command line against one table of option specs. Each spec holds a name, a
 * value placeholder, help text, an apply function that writes into RunOptions, and a mask of the
 * commands that accept it. parseCommandLine first picks the command from argv[1]: "channels",
 * "view", or otherwise the offline run. It then matches each remaining argument against the table,
 * takes the value inline after '=' or from the next argument, and applies options in the order
 * given. optionsHelp and both help texts print from the same table, filtered by command. Every
 * problem throws HostError.
 */
#include "simhost/cli.h"

#include <functional>
#include <vector>

#include "simhost/host_error.h"
#include "simhost/import_command.h"
#include "simhost/live_keys.h"
#include "simhost/readable_text.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

// Which commands take an option: the offline run, simhost view.
constexpr int kForRun = 1;
// The command values are bits, so one mask can name both commands.
constexpr int kForView = 2;
constexpr int kForBoth = kForRun | kForView;

// commands defaults to kForRun, so any entry without a mask belongs to the offline run only.
struct OptionSpec {
    const char* name;
    const char* value;  // null: a switch without a value
    const char* help;
    std::function<void(RunOptions&, const std::string&)> apply;
    int commands = kForRun;          // the commands that take it
    const char* viewHelp = nullptr;  // simhost view's meaning, when it differs
};

// Every message starts with "simhost: " and then the option, as in "simhost: --rate: at most 1000
// frames per second".
[[noreturn]] void bad(const std::string& option, const std::string& problem) {
    throw HostError("simhost: " + option + ": " + problem);
}

// Rejects zero, negative values and anything parseNumber cannot read.
double positiveNumber(const std::string& option, const std::string& v) {
    auto n = parseNumber(v);
    if (!n || *n <= 0.0) bad(option, "expected a number above 0, got " + inQuotes(v));
    return *n;
}

// Built once; the order of entries is the order the help lists them.
const std::vector<OptionSpec>& options() {
    static const std::vector<OptionSpec> specs = {
        {"--panel", "FILE", "panel file (default: the built-in default panel)",
         [](RunOptions& o, const std::string& v) { o.panelFile = v; }, kForBoth},
        {"--scenario", "FILE", "scenario file (default: the built-in default scenario)",
         [](RunOptions& o, const std::string& v) { o.scenarioFile = v; }, kForBoth},
        {"--out", "DIR",
         "folder for pictures and logs, created when missing; it keeps only this run's "
         "pictures of the panel's windows (default: out)",
         [](RunOptions& o, const std::string& v) { o.outDir = v; }},
        {"--at", "T1,T2,...",
         "write the window pictures at these simulation times, in seconds; may be given "
         "again to add times (default, without --every: at the end of the run)",
         [](RunOptions& o, const std::string& v) {
             // Splits on commas, so "1,2.5" adds 1 and 2.5; times are appended, so repeating --at
             // adds to the earlier ones.
             size_t start = 0;
             while (true) {
                 const size_t comma = v.find(',', start);
                 // On the last part comma is npos, so the count wraps to a huge value and substr
                 // takes the rest of the string.
                 const std::string part = v.substr(start, comma - start);
                 auto t = parseNumber(part);
                 if (!t || *t < 0.0) bad("--at", "bad time " + inQuotes(part));
                 o.atTimes.push_back(*t);
                 if (comma == std::string::npos) break;
                 start = comma + 1;
             }
         }},
        {"--every", "Ns|Nf",
         "write the window pictures every N seconds of simulation time (5s, 0.5s, or a bare "
         "5) or every N frames (90f)",
         [](RunOptions& o, const std::string& v) {
             // Both fields are cleared first, so the last --every wins and only one of seconds or
             // frames is ever set.
             o.everySeconds = 0.0;
             o.everyFrames = 0;
             // A trailing f means frames: "90f" sets everyFrames to 90, while "0f" and "f" are
             // rejected.
             if (!v.empty() && v.back() == 'f') {
                 auto n = parseInteger(std::string_view(v).substr(0, v.size() - 1));
                 if (!n || *n < 1)
                     bad("--every", "expected a whole number of frames, got " + inQuotes(v));
                 o.everyFrames = *n;
                 return;
             }
             // A trailing s is stripped, and a bare number also means seconds, so "5s" and "5"
             // both give 5.0.
             const std::string_view seconds =
                 !v.empty() && v.back() == 's' ? std::string_view(v).substr(0, v.size() - 1) : v;
             auto t = parseNumber(seconds);
             if (!t || *t <= 0.0) {
                 bad("--every",
                     "expected seconds above 0 (5s) or frames (90f), got " + inQuotes(v));
             }
             o.everySeconds = *t;
         }},
        {"--events", "FILE", "event log, CSV (default: DIR/events.csv)",
         [](RunOptions& o, const std::string& v) { o.eventsFile = v; }, kForBoth,
         "event log, CSV, written when the view ends (default: none)"},
        {"--modules", "DIR", "folder of the gauge modules (default: modules beside simhost)",
         [](RunOptions& o, const std::string& v) { o.modulesDir = v; }, kForBoth},
        {"--data", "DIR",
         "folder the simulator runs in, where the modules find their files "
         "(default: simhost's own folder)",
         [](RunOptions& o, const std::string& v) { o.dataDir = v; }, kForBoth},
        {"--config", "FILE",
         "the configuration for this run: a text (checked, then packed) or a store; "
         "used from a temporary copy of the data folder (docs/configuration-store.md)",
         [](RunOptions& o, const std::string& v) { o.configFile = v; }, kForBoth},
        {"--rate", "N", "frames per simulated second (default: 18)",
         [](RunOptions& o, const std::string& v) {
             // Must be above 0 and at most 1000.
             o.rate = positiveNumber("--rate", v);
             if (o.rate > 1000.0) bad("--rate", "at most 1000 frames per second");
         },
         kForBoth},
        {"--record-draw", "FILE",
         "write every drawing call of the vector displays to FILE as JSON lines "
         "(docs/draw-recording.md)",
         [](RunOptions& o, const std::string& v) { o.recordDrawFile = v; }},
        {"--snapshot", "FILE",
         "write every zentra snapshot value by its getter name at each captured frame to FILE "
         "as CSV (the run goes through zentra-tool snapshot)",
         [](RunOptions& o, const std::string& v) { o.snapshotFile = v; }},
        {"--audio", "FILE",
         "the sound mixdown, WAV 16 kHz mono 16-bit (default: DIR/audio.wav); the sound log "
         "goes to DIR/sounds.csv (docs/sound.md)",
         [](RunOptions& o, const std::string& v) { o.audioFile = v; }},
        {"--video", "FILE",
         "write the main panel window at every frame, with the sound mixdown, to FILE as "
         "H.264 and AAC in MP4 (docs/simhost.md)",
         [](RunOptions& o, const std::string& v) { o.videoFile = v; }},
        {"--no-progress", nullptr, "never show the progress bar",
         [](RunOptions& o, const std::string&) { o.progress = false; }},
        // simhost view's own.
        {"--frames", "N",
         "fly N frames as fast as they go without waiting for the clock, then print the "
         "frame times and quit",
         [](RunOptions& o, const std::string& v) {
             // Must be a whole number of at least 1.
             auto n = parseInteger(v);
             if (!n || *n < 1)
                 bad("--frames", "expected a whole number above 0, got " + inQuotes(v));
             o.viewFrames = *n;
         },
         kForView},
    };
    return specs;
}

// Each head "  NAME VALUE" is padded to 24 columns; a head of 24 characters or more puts its help
// on the next line, indented by 24. view uses viewHelp where one is set.
std::string optionsHelp(int command) {
    std::string out;
    for (const OptionSpec& s : options()) {
        if (!(s.commands & command)) continue;
        std::string head = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        if (head.size() < 24)
            head.resize(24, ' ');
        else
            head += "\n" + std::string(24, ' ');
        out += head + (command == kForView && s.viewHelp ? s.viewHelp : s.help) + "\n";
    }
    return out;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    int i = 1;
    // "channels" must stand alone; any further argument is an error.
    if (argc > 1 && std::string(argv[1]) == "channels") {
        cl.action = CommandAction::Channels;
        if (argc > 2) throw HostError("simhost: channels takes no arguments");
        return cl;
    }
    int command = kForRun;
    // "view" switches the options to the view set, and parsing starts at argv[2].
    if (argc > 1 && std::string(argv[1]) == "view") {
        cl.action = CommandAction::View;
        command = kForView;
        i = 2;
    }
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        // Help returns at once, so later arguments are never checked; earlier ones have already
        // been applied or have thrown.
        if (arg == "--help" || arg == "-h") {
            cl.action = command == kForView ? CommandAction::ViewHelp : CommandAction::Help;
            return cl;
        }
        std::string value;
        bool inlineValue = false;
        // Only arguments that start with "--" split, at the first '=', so "--out=a=b" gives option
        // --out and value "a=b".
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Option names in the table are distinct, so at most one spec matches.
        const OptionSpec* option = nullptr;
        for (const OptionSpec& s : options()) {
            if (arg == s.name) option = &s;
        }
        if (!option) {
            // Anything that starts with '-' is reported as an option, anything else, such as a
            // stray "foo", as an argument.
            throw HostError("simhost: unknown " +
                            std::string(arg.rfind("-", 0) == 0 ? "option " : "argument ") +
                            inQuotes(arg) + " (simhost --help lists the options)");
        }
        // A known option used with the wrong command gets a hint: view users are pointed to view's
        // own help.
        if (!(option->commands & command)) {
            bad(arg, command == kForView ? "not an option of simhost view (simhost view --help)"
                                         : "an option of simhost view only");
        }
        // The next argument is taken as the value whatever it looks like, so "--out --rate" sets
        // outDir to "--rate".
        if (option->value && !inlineValue) {
            if (i + 1 >= argc) bad(arg, std::string("needs a value (") + option->value + ")");
            value = argv[++i];
        } else if (!option->value && inlineValue) {
            bad(arg, "takes no value");
        }
        // An empty value would quietly mean the default, or name no file.
        if (option->value && value.empty()) {
            bad(arg, std::string("empty value; expected ") + option->value);
        }
        // Applied at once, so a bad value throws before any later argument is read.
        option->apply(cl.options, value);
    }
    return cl;
}

std::string helpText() {
    std::string out =
        "usage: simhost [OPTIONS]\n"
        "       simhost channels\n"
        "       simhost store pack|unpack|check FILES\n"
        "       simhost import|replay FILE.csv [OPTIONS]\n"
        "\n"
        "Loads the gauge modules a panel names, flies a scenario and writes one PNG\n"
        "per shown window at the chosen times, and the event log. Without options it\n"
        "runs the default panel and scenario into out/.\n"
        "\n"
        "options:\n";
    out += optionsHelp(kForRun);
    // After the table come the fixed commands list and the import and replay help.
    out +=
        "  --help                print this text\n"
        "\n"
        "commands:\n"
        "  view [OPTIONS]        fly the scenario live in a window (simhost view --help)\n"
        "  channels              list the scenario channels, their units and tokens\n"
        "  store pack|unpack|check FILES\n"
        "                        zentra-tool's configuration store commands\n"
        "                        (zentra-tool store --help)\n" +
        // Flight log import and replay.
        importHelpText() +
        "\n"
        "Values are never empty. Outputs are checked before the first frame; missing\n"
        "folders on their way are created.\n"
        "\n"
        "Exit status: 0 done; 1 a store check found something; 2 bad input (one line\n"
        "on stderr names the file, line and problem; nothing is half written).\n"
        "Formats: docs/simhost.md, docs/panel.md, docs/scenario.md.\n";
    return out;
}

// Lists only the options marked for view, followed by the live view's keys.
std::string viewHelpText() {
    return "usage: simhost view [OPTIONS]\n"
           "\n"
           "Flies the scenario live: the panel's main window in a window on the screen\n"
           "at the clock's pace, the sound on the sound device. When the scenario ends\n"
           "its last values hold and the gauges go on. Mouse clicks and wheel steps go\n"
           "to the gauges' mouse areas as a scenario's clicks do; popup windows open as\n"
           "windows of their own. Without options it flies the default panel and\n"
           "scenario.\n"
           "\n"
           "options:\n" +
           optionsHelp(kForView) +
           "  --help                print this text\n"
           "\n"
           "keys:\n" +
           liveKeysHelp() +
           "\n"
           "SDL's own variables choose the devices: SDL_AUDIODRIVER=dummy plays no\n"
           "sound, DISPLAY names the X server (docs/live-view.md).\n";
}

}  // namespace simhost
