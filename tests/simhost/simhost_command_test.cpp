// Runs the simhost command on the fixture gauge module and reads what it
// wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "simhost/png_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Exit code of the command, or -1 when it did not exit normally, plus everything it wrote to
// standard output and standard error.
struct Result {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) { return test_support::readFile(p.string()); }

// SetUp gives each test a fresh folder; inputs, outputs and the captured streams all live there.
class SimhostCommand : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = test_support::freshTestFolder(); }

    // Creates the folder if needed and returns its path. Calling it twice with one name gives the
    // same folder, which the bad-input cases rely on when they name a folder in both the arguments
    // and the expected message.
    fs::path folder(const std::string& name) {
        fs::create_directories(dir_ / name);
        return dir_ / name;
    }

    // Makes name a symbolic link to the folder target, which must already exist; the program is
    // expected to report the link's own path.
    fs::path link(const std::string& name, const std::string& target) {
        fs::create_directory_symlink(dir_ / target, dir_ / name);
        return dir_ / name;
    }

    fs::path write(const std::string& name, const std::string& text) {
        test_support::writeFile((dir_ / name).string(), text);
        return dir_ / name;
    }

    // Runs the command through the shell with progress output off and the fixture module folder
    // given, sending both streams to files that are then read back. Arguments are pasted in as
    // they are, so the shell does the word splitting and quoting.
    Result run(const std::string& args) {
        const std::string cmd = std::string(SIMHOST_EXE) + " --no-progress --modules " +
                                GAUGE_MODULE_DIR + " " + args + " >" + (dir_ / "stdout").string() +
                                " 2>" + (dir_ / "stderr").string();
        Result r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir_ / "stdout");
        r.err = slurp(dir_ / "stderr");
        return r;
    }

    // Decodes a PNG into one 32-bit value per pixel, row by row, so pixel (x, y) is at y * w + x;
    // a file that does not decode is reported as a failure.
    std::vector<uint32_t> picture(const fs::path& p, int& w, int& h) {
        std::vector<uint32_t> px;
        EXPECT_TRUE(simhost::decodePng(slurp(p), px, w, h)) << p;
        return px;
    }

    fs::path dir_;
};

// One 300 x 200 window with a background colour and the test gauge at (20, 20), stretched to 256 x
// 192.
const char* kPanel =
    "[Window00]\n"
    "size=300,200\n"
    "background=10,20,30\n"
    "gauge00=fixture_gauges!Test Gauge, 20, 20, 256, 192\n";

// Two seconds with the airspeed going from 100 to 200, and one click at 1 s.
const char* kScenario =
    "duration 2\n"
    "0 set indicated_airspeed 100\n"
    "1 click 0 gauge00 30 20\n"
    "2 set indicated_airspeed 200\n";

TEST_F(SimhostCommand, DrawsClicksAndLogsTheGaugesLife) {
    const auto panel = write("p.ini", kPanel), scenario = write("s.scn", kScenario);
    const fs::path out = dir_ / "out";
    // --at 1,2 asks for pictures at 1 s and 2 s only.
    Result r = run("--panel " + panel.string() + " --scenario " + scenario.string() + " --out " +
                   out.string() + " --at 1,2");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // At 18 frames a second, which the 1.000 s click on frame 18 bears out, two seconds run frames
    // 0 to 36, so 37 frames.
    EXPECT_NE(r.out.find("37 frames"), std::string::npos) << r.out;

    int w = 0, h = 0;
    // At 1 s the airspeed is 150; the surface sits at gauge (12, 12), scale 4.
    auto px = picture(out / "window00-0001.000.png", w, h);
    ASSERT_EQ(w, 300);
    ASSERT_EQ(h, 200);
    // The point (80, 40) inside the scaled surface is surface pixel (20, 10) times 4, offset by
    // the gauge at 20 and the surface at 48. Its red byte is the airspeed: 0x96 = 150 here and
    // 0xC8 = 200 at 2 s below.
    EXPECT_EQ(px[(20 + 48 + 40) * 300 + 20 + 48 + 80], 0xFF964080u);
    EXPECT_EQ(px[(20 + 50) * 300 + 20 + 50], 0xFFFFFFFFu);  // the white corner mark
    EXPECT_EQ(px[(20 + 20) * 300 + 20 + 20], 0xFF2030C0u);  // background bitmap
    EXPECT_EQ(px[(20 + 2) * 300 + 20 + 2], 0xFF0A141Eu);    // see-through frame
    px = picture(out / "window00-0002.000.png", w, h);
    EXPECT_EQ(px[(20 + 48 + 40) * 300 + 20 + 48 + 80], 0xFFC84080u);

    const std::string csv = slurp(out / "events.csv");
    std::istringstream lines(csv);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "time,frame,kind,id,parameter,source,detail");
    const std::string src = "Window00/gauge00 fixture_gauges!Test Gauge";
    // Returns the index of the first row containing text, or -1; connect must be at least 1 so
    // that it lies past the header row.
    auto find = [&](const std::string& text) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    };
    // The life events are found by id and source and must come in the order connect, install,
    // click, disconnect. The click is on frame 18 at 1 s and the disconnect on the last frame, 36.
    const int connect = find("key_event,70014,1," + src);
    const int install = find("key_event,70002,0," + src);
    const int click = find("1.000,18,key_event,70100,30020," + src);
    const int disconnect = find("2.000,36,key_event,70015,0," + src);
    EXPECT_GE(connect, 1) << csv;
    EXPECT_GT(install, connect);
    EXPECT_GT(click, install);
    EXPECT_GT(disconnect, click);
    // Besides the gauge's own event, the click itself is logged as a scenario row with its point.
    EXPECT_GE(find("1.000,18,click,536870912,1,scenario," + src + " at x=30 y=20"), 0) << csv;
}

// Two runs with the same inputs, into folders a and b, must give byte-identical files: pictures,
// logs and audio alike.
TEST_F(SimhostCommand, SameInputsSameBytes) {
    const auto panel = write("p.ini", kPanel), scenario = write("s.scn", kScenario);
    for (const char* o : {"a", "b"}) {
        Result r = run("--panel " + panel.string() + " --scenario " + scenario.string() +
                       " --every 12f --out " + (dir_ / o).string());
        ASSERT_EQ(r.status, 0) << r.err;
    }
    int files = 0;
    // Each file in a is compared with the file of the same name in b.
    for (const auto& e : fs::directory_iterator(dir_ / "a")) {
        ++files;
        EXPECT_EQ(slurp(e.path()), slurp(dir_ / "b" / e.path().filename())) << e.path();
    }
    EXPECT_EQ(files, 6);  // frames 12, 24, 36, the event log, the mixdown and the sound log
}

// The first run leaves a picture at 0.5 s in out. Each later run must remove it while keeping
// notes.txt and the window05 picture, which are files this run does not make.
TEST_F(SimhostCommand, AReusedOutputFolderHoldsThisRunsPictures) {
    const auto panel = write("p.ini", kPanel), scenario = write("s.scn", kScenario);
    const fs::path out = dir_ / "out";
    const std::string common =
        "--panel " + panel.string() + " --scenario " + scenario.string() + " --out " + out.string();
    ASSERT_EQ(run(common + " --at 0.5 --at 1,2").status, 0);
    std::ofstream(out / "notes.txt") << "mine";
    std::ofstream(out / "window05-0001.000.png") << "another panel's";
    // Seconds or frames: the same pictures, and only these.
    for (const char* every : {"--every 1s", "--every 18f", "--every 1"}) {
        Result r = run(common + " " + every);
        ASSERT_EQ(r.status, 0) << r.err;
        // Each form of --every (1s, 18f or a bare 1) gives pictures at 1 s and 2 s and none at 0
        // s.
        EXPECT_NE(r.out.find("2 pictures"), std::string::npos) << r.out;
        std::set<std::string> files;
        for (const auto& e : fs::directory_iterator(out))
            files.insert(e.path().filename().string());
        EXPECT_EQ(files, (std::set<std::string>{"window00-0001.000.png", "window00-0002.000.png",
                                                "events.csv", "notes.txt", "window05-0001.000.png",
                                                "audio.wav", "sounds.csv"}))
            << every;
    }
}

// With no panel or scenario given, the run must still succeed and write one picture of window00
// and the event log.
TEST_F(SimhostCommand, RunsTheBuiltInDefaults) {
    Result r = run("--out " + (dir_ / "out").string());
    ASSERT_EQ(r.status, 0) << r.err;
    // By default one picture of every shown window at the end of the run.
    int mainPanelPictures = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "out"))
        if (e.path().filename().string().rfind("window00-", 0) == 0) ++mainPanelPictures;
    EXPECT_EQ(mainPanelPictures, 1);
    EXPECT_TRUE(fs::exists(dir_ / "out" / "events.csv"));
}

// Each case must exit with status 2 and print exactly one line to standard error, beginning with
// the expected text. It must also leave out missing or empty. Messages name the file, with the
// line number when the problem is inside it, or begin with simhost: for option errors.
TEST_F(SimhostCommand, BadInputIsOneLineAndWritesNothing) {
    const auto panel = write("p.ini", kPanel);
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--panel " +
             write("bad.ini", "[Window00]\nsize=10,10\ngauge00=fixture_gauges!Nope, 0, 0\n")
                 .string(),
         (dir_ / "bad.ini").string() + ":3: module \"fixture_gauges\" has no gauge \"Nope\""},
        {"--panel " +
             write("mod.ini", "[Window00]\nsize=10,10\ngauge00=missing!G, 0, 0\n").string(),
         (dir_ / "mod.ini").string() + ":3: module \"missing\" not found"},
        {"--panel " + panel.string() + " --scenario " +
             write("back.scn", "2 set mach 0.1\n1 set mach 0.2\n").string(),
         (dir_ / "back.scn").string() + ":2: time goes backwards (1 after 2 for mach)"},
        {"--panel " + panel.string() + " --scenario " + (dir_ / "none.scn").string(),
         (dir_ / "none.scn").string() + ": cannot read the scenario file"},
        {"--panel " + panel.string() + " --at 999", "simhost: --at: time 999 is after the end"},
        {"--bogus", "simhost: unknown option \"--bogus\""},
        {"--panel " + panel.string() + " --scenario " + folder("sdir").string(),
         folder("sdir").string() + ": cannot read the scenario file: it is a folder"},
        {"--panel " + panel.string() + " --scenario " + link("slink", "sdir").string(),
         (dir_ / "slink").string() + ": cannot read the scenario file: it is a folder"},
        {"--panel " + folder("pdir").string(),
         folder("pdir").string() + ": cannot read the panel file: it is a folder"},
        {"--panel " + panel.string() + " --events " + folder("edir").string(),
         folder("edir").string() + ": is a folder, not a file (--events)"},
        {"--panel " + panel.string() + " --snapshot " + folder("ndir").string(),
         folder("ndir").string() + ": is a folder, not a file (--snapshot)"},
        {"--panel " + panel.string() + " --record-draw " + panel.string(),
         panel.string() + ": is an input of the run (--record-draw)"},
        {"--panel \"\"", "simhost: --panel: empty value"},
        {"--panel " + panel.string() + " --audio " + folder("adir").string(),
         folder("adir").string() + ": is a folder, not a file (--audio)"},
        {"--panel " + panel.string() + " --video " + folder("vdir").string(),
         folder("vdir").string() + ": is a folder, not a file (--video)"},
    };
    // The case array is built before the loop, so every input file, folder and link above exists
    // before the first run. A link to a folder is reported under the link's path, not the
    // folder's.
    for (const Case& c : cases) {
        const fs::path out = dir_ / "out";
        Result r = run(c.args + " --out " + out.string());
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out)) << c.args;
    }
}

// The switch to view mode 2 at 1 s separates the two pictures: at 0.5 s only the main panel is
// drawn, at 1.5 s only the virtual cockpit window.
TEST_F(SimhostCommand, VirtualCockpitSurfacesShowInViewModeTwo) {
    const auto panel = write("vc.ini", std::string(kPanel) +
                                           "[VCockpit01]\nsize=64,48\n"
                                           "gauge00=fixture_gauges!Test Gauge, 0, 0\n");
    const auto scenario = write("vc.scn", "duration 2\n1 view 2\n");
    Result r = run("--panel " + panel.string() + " --scenario " + scenario.string() + " --out " +
                   (dir_ / "out").string() + " --at 0.5,1.5");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "window00-0000.500.png"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "vcockpit01-0000.500.png"));
    // The main panel closes while the view is the virtual cockpit.
    EXPECT_FALSE(fs::exists(dir_ / "out" / "window00-0001.500.png"));
    int w = 0, h = 0;
    auto px = picture(dir_ / "out" / "vcockpit01-0001.500.png", w, h);
    EXPECT_EQ(w, 64);
    // Point (30, 20) of the 64-wide picture, with the gauge at (0, 0) and no airspeed set by the
    // scenario.
    EXPECT_EQ(px[20 * 64 + 30], 0xFF004080u);  // drawn: airspeed 0
}

// Making the first picture's path a folder that holds another folder makes that write fail at 1 s.
// The run must then stop with status 2 and that single message. It must leave no half-written
// .part file, no event log and no trace of the video it had started.
TEST_F(SimhostCommand, AnOutputThatCannotBeWrittenEndsTheRunCleanly) {
    const auto panel = write("p.ini", kPanel), scenario = write("s.scn", kScenario);
    const fs::path blocked = dir_ / "out" / "window00-0001.000.png";
    fs::create_directories(blocked / "taken");
    const fs::path video = dir_ / "out" / "flight.mp4";
    Result r = run("--panel " + panel.string() + " --scenario " + scenario.string() + " --out " +
                   (dir_ / "out").string() + " --at 1 --video " + video.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, blocked.string() + ": cannot write the file\n");
    EXPECT_FALSE(fs::exists(blocked.string() + ".part"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "events.csv"));
    // The video begun before the picture failed goes too.
    EXPECT_FALSE(fs::exists(video));
    EXPECT_FALSE(fs::exists(video.string() + ".part"));
}

// --help prints usage that includes the scenario option. The channels subcommand, run without a
// modules folder, lists names that include vertical_speed and the shared field nd_plan_centre.
TEST_F(SimhostCommand, HelpAndChannels) {
    Result r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--scenario FILE"), std::string::npos);
    const std::string cmd = std::string(SIMHOST_EXE) + " channels > " + (dir_ / "c").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string channels = slurp(dir_ / "c");
    EXPECT_NE(channels.find("vertical_speed"), std::string::npos);
    EXPECT_NE(channels.find("nd_plan_centre"), std::string::npos);
}

}  // namespace
