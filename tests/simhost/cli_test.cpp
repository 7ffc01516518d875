/*
 * Drives parseCommandLine and checks three things: where each option lands in RunOptions, which
 * action is chosen (run, help, channels, view or view help), and the opening text of each
 * rejection. Every rejection arrives as a HostError, and only its message prefix is compared, so
 * trailing detail may vary. Both help texts are searched for every option and key they must name.
 */
#include "simhost/cli.h"

#include <gtest/gtest.h>

#include <vector>

#include "simhost/host_error.h"

namespace simhost {
namespace {

// Takes the args by value so that the program name can be inserted at the front and the char
// pointers stay valid into these strings for the whole call.
CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "simhost");
    std::vector<char*> argv;
    // data() on a non-const string gives the writable char* that argv expects.
    for (auto& a : args) argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ReadsEveryOption) {
    CommandLine cl = parse({"--panel", "p.ini", "--scenario=s.scn", "--out", "o", "--at", "1,2.5,0",
                            "--every", "18f", "--events", "e.csv", "--modules", "m", "--data", "d",
                            "--rate", "30", "--no-progress"});
    EXPECT_EQ(cl.action, CommandAction::Run);
    const RunOptions& o = cl.options;
    EXPECT_EQ(o.panelFile, "p.ini");
    EXPECT_EQ(o.scenarioFile, "s.scn");
    EXPECT_EQ(o.outDir, "o");
    EXPECT_EQ(o.atTimes, (std::vector<double>{1, 2.5, 0}));
    EXPECT_EQ(o.everyFrames, 18);
    EXPECT_EQ(o.eventsFile, "e.csv");
    EXPECT_EQ(o.modulesDir, "m");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_DOUBLE_EQ(o.rate, 30.0);
    EXPECT_FALSE(o.progress);
    // With no arguments the output directory defaults to out.
    EXPECT_EQ(parse({}).options.outDir, "out");
    // Help wins even after other valid options.
    EXPECT_EQ(parse({"--out", "x", "--help"}).action, CommandAction::Help);
    EXPECT_EQ(parse({"channels"}).action, CommandAction::Channels);
}

TEST(CommandLine, BadArgumentsAreOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frobnicate"}, "simhost: unknown option \"--frobnicate\""},
        {{"stray"}, "simhost: unknown argument \"stray\""},
        {{"--panel"}, "simhost: --panel: needs a value (FILE)"},
        {{"--at", "1,x"}, "simhost: --at: bad time \"x\""},
        {{"--at", "-1"}, "simhost: --at: bad time \"-1\""},
        {{"--every", "0"}, "simhost: --every: expected seconds above 0 (5s) or frames (90f)"},
        {{"--every", "0f"}, "simhost: --every: expected a whole number of frames"},
        {{"--every", "1.5f"}, "simhost: --every: expected a whole number of frames"},
        {{"--every", "s"}, "simhost: --every: expected seconds"},
        {{"--every", "-2s"}, "simhost: --every: expected seconds"},
        {{"--panel", ""}, "simhost: --panel: empty value; expected FILE"},
        {{"--scenario="}, "simhost: --scenario: empty value; expected FILE"},
        {{"--out", ""}, "simhost: --out: empty value; expected DIR"},
        {{"--events", ""}, "simhost: --events: empty value; expected FILE"},
        {{std::string(100000, 'x')}, "simhost: unknown argument \"xxxx"},
        {{std::string("--a\x1b[2J")}, "simhost: unknown option \"--a\\x1B[2J\""},
        {{"--rate", "fast"}, "simhost: --rate: expected a number above 0"},
        {{"--no-progress=1"}, "simhost: --no-progress: takes no value"},
    };
    // The 100000-character case checks that the quoted argument is cut short. The escape case
    // checks that control bytes are shown as \x1B rather than written raw.
    for (const Case& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const HostError& e) {
            // rfind from position 0 can only match at the start, so this is a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
            // Every message stays under 200 characters, the huge argument included.
            EXPECT_LT(std::string(e.what()).size(), 200u);
        }
    }
}

TEST(CommandLine, RepeatedAtAddsTimesAndEveryTakesSecondsOrFrames) {
    // Repeated --at values accumulate in order and keep duplicates.
    EXPECT_EQ(parse({"--at", "1,2", "--at=0.5", "--at", "2"}).options.atTimes,
              (std::vector<double>{1, 2, 0.5, 2}));
    struct Case {
        const char* value;
        double seconds;
        int64_t frames;
    } cases[] = {{"5s", 5.0, 0}, {"0.5s", 0.5, 0}, {"5", 5.0, 0}, {"90f", 0.0, 90}};
    for (const Case& c : cases) {
        const RunOptions o = parse({"--every", c.value}).options;
        EXPECT_DOUBLE_EQ(o.everySeconds, c.seconds) << c.value;
        EXPECT_EQ(o.everyFrames, c.frames) << c.value;
    }
    // The last --every holds; the other unit does not linger.
    const RunOptions o = parse({"--every", "90f", "--every", "2s"}).options;
    EXPECT_EQ(o.everyFrames, 0);
    EXPECT_DOUBLE_EQ(o.everySeconds, 2.0);
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string help = helpText();
    for (const char* o : {"--panel", "--scenario", "--out", "--at", "--every", "--events",
                          "--modules", "--data", "--rate", "--no-progress", "--help", "channels"}) {
        EXPECT_NE(help.find(o), std::string::npos) << o;
    }
}

// view accepts only its own options. --frames belongs to view alone, and a second view word is a
// stray argument.
TEST(CommandLine, ViewTakesItsOwnOptionsOnly) {
    const CommandLine cl = parse({"view", "--panel", "p.ini", "--scenario=s.scn", "--rate", "30",
                                  "--events", "e.csv", "--frames", "90"});
    EXPECT_EQ(cl.action, CommandAction::View);
    EXPECT_EQ(cl.options.panelFile, "p.ini");
    EXPECT_EQ(cl.options.scenarioFile, "s.scn");
    EXPECT_DOUBLE_EQ(cl.options.rate, 30.0);
    EXPECT_EQ(cl.options.eventsFile, "e.csv");
    EXPECT_EQ(cl.options.viewFrames, 90);
    // Without --frames the view frame count stays 0.
    EXPECT_EQ(parse({"view"}).options.viewFrames, 0);
    EXPECT_EQ(parse({"view", "--help"}).action, CommandAction::ViewHelp);
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"view", "--out", "o"}, "simhost: --out: not an option of simhost view"},
        {{"view", "--at", "1"}, "simhost: --at: not an option of simhost view"},
        {{"--frames", "3"}, "simhost: --frames: an option of simhost view only"},
        {{"view", "--frames", "0"}, "simhost: --frames: expected a whole number above 0"},
        {{"view", "--frames", "2.5"}, "simhost: --frames: expected a whole number above 0"},
        {{"view", "view"}, "simhost: unknown argument \"view\""},
    };
    for (const Case& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << "accepted " << c.args.back();
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(CommandLine, ViewHelpListsItsOptionsAndKeys) {
    const std::string help = viewHelpText();
    for (const char* o : {"--panel", "--scenario", "--events", "--rate", "--frames", "Esc", "Space",
                          "1-9", "\n  v ", "\n  m ", "\n  ] ", "\n  [ "}) {
        EXPECT_NE(help.find(o), std::string::npos) << o;
    }
    // The run-only --out must not appear in the view help, while the main help must name view.
    EXPECT_EQ(help.find("--out"), std::string::npos);
    EXPECT_NE(helpText().find("view"), std::string::npos);
}

}  // namespace
}  // namespace simhost
