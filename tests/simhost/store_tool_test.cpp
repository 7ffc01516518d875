// simhost hands store commands and snapshot runs to zentra-tool beside it,
// and passes the tool's exit status on.
#include "simhost/store_tool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simhost/host_error.h"
#include "simhost/run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) { return test_support::readFile(p.string()); }

// Each test gets its own fresh folder; run() overwrites out_ and err_ on every call, so check them
// before running again.
class StoreTool : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = test_support::freshTestFolder(); }

    // The ofstream is a temporary destroyed at the end of this statement, so the text is flushed
    // and the file closed before the path is returned and read.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }

    // The simhost program (or a copy of it) with args; its status, stdout, stderr.
    int run(const std::string& exe, const std::string& args) {
        const std::string cmd = exe + " " + args + " >" + (dir_ / "stdout").string() + " 2>" +
                                (dir_ / "stderr").string();
        const int raw = std::system(cmd.c_str());
        out_ = slurp(dir_ / "stdout");
        err_ = slurp(dir_ / "stderr");
        // A child that did not exit normally gives -1, apart from any status the program itself
        // can exit with.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(StoreTool, SimhostStoreCommandsGiveTheToolsResults) {
    const std::string text = "[PFD]\nSizeX=640\n";
    const fs::path plain = write("c.ini", text), store = dir_ / "F16.bin";
    ASSERT_EQ(run(SIMHOST_EXE, "store pack " + plain.string() + " " + store.string()), 0) << err_;
    EXPECT_NE(out_.find("packed " + plain.string()), std::string::npos);
    ASSERT_EQ(
        run(SIMHOST_EXE, "store unpack " + store.string() + " " + (dir_ / "back.ini").string()), 0);
    EXPECT_EQ(slurp(dir_ / "back.ini"), text);

    struct Case {
        std::string args;
        int status;
        const char* errPart;
    };
    // An empty errPart is found at position 0 of any text, so the first case checks only the
    // status: 1 for a file that is read but has an unknown key, against 2 for a usage or read
    // error.
    const Case cases[] = {
        {"store check " + write("odd.ini", "[PFD]\nNoSuchKey=1\n").string(), 1, ""},
        {"store pack " + (dir_ / "missing.ini").string() + " " + store.string(), 2,
         "missing.ini: cannot read"},
        {"store", 2, "needs a command"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(SIMHOST_EXE, c.args), c.status) << c.args;
        EXPECT_NE(err_.find(c.errPart), std::string::npos) << err_;
    }
}

TEST_F(StoreTool, WithoutTheToolBesideItSimhostSaysSoAndFails) {
    const fs::path lone = dir_ / "simhost";
    // A copy of simhost alone in the test folder, with no zentra-tool next to it.
    fs::copy_file(SIMHOST_EXE, lone);
    const fs::path plain = write("c.ini", "[PFD]\n");
    const std::string runs[] = {
        "store check " + plain.string(),
        "--modules " + GAUGE_MODULE_DIR + " --snapshot " + (dir_ / "s.csv").string(),
    };
    for (const std::string& args : runs) {
        EXPECT_EQ(run(lone.string(), args), 2) << args;
        // The message names the tool's path in the copy's own folder and is the whole of stderr.
        EXPECT_EQ(err_, "simhost: " + (dir_ / "zentra-tool").string() +
                            ": cannot run: No such file or directory\n");
    }
    // The snapshot run fails before writing its file.
    EXPECT_FALSE(fs::exists(dir_ / "s.csv"));
}

TEST_F(StoreTool, ARunInProcessRefusesASnapshotItCannotWrite) {
    simhost::RunOptions options;
    options.modulesDir = GAUGE_MODULE_DIR;
    options.outDir = (dir_ / "out").string();
    options.snapshotFile = (dir_ / "s.csv").string();
    options.progress = false;
    std::ostringstream report;
    // Run in this process rather than as a child; it throws before the snapshot file or the output
    // folder is created.
    EXPECT_THROW(simhost::runSimhost(options, report, report), simhost::HostError);
    EXPECT_FALSE(fs::exists(dir_ / "s.csv"));
    EXPECT_FALSE(fs::exists(dir_ / "out"));
}

}  // namespace
