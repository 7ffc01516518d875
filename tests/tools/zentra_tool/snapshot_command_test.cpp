// zentra-tool snapshot refuses what is not a snapshot run, with one line.
#include "tools/zentra_tool/snapshot_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Each bad command line must make runSnapshotCommand return 2 and write exactly one line to err
// that contains the expected part. The part is also streamed with the exit-code check, so a
// failure names the case that broke.
TEST(SnapshotCommandLine, RefusesWhatIsNotASnapshotRun) {
    struct Case {
        std::vector<std::string> args;
        const char* messagePart;
    };
    const Case cases[] = {
        {{}, "needs --snapshot FILE"},
        {{"--out", "x"}, "needs --snapshot FILE"},
        {{"channels"}, "takes simhost's run options"},
        {{"--snapshot"}, "--snapshot: needs a value"},
        {{"--snapshot", "s.csv", "--bogus"}, "unknown option \"--bogus\""},
        {{"--snapshot", "s.csv", "--panel", "/nonexistent/p.ini"}, "cannot read the panel file"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(zentra_tool::runSnapshotCommand(c.args, out, err), 2) << c.messagePart;
        const std::string message = err.str();
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        // Exactly one newline: the refusal is a single line and not a usage dump.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

}  // namespace
