// The files around a run: inputs read whole, outputs checked before the
// first frame, the picture set left clean.
#include <gtest/gtest.h>

#include <filesystem>

#include "simhost/host_error.h"
#include "simhost/output_paths.h"
#include "simhost/panel_file.h"
#include "simhost/picture_set.h"
#include "simhost/scenario.h"
#include "tests/support/temp_dir.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder; dir_ is declared after temp_, so temp_ already exists
// when dir_ is initialised from it.
class RunFiles : public ::testing::Test {
  protected:
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::string& text = "x") const {
        return temp_.write(name, text);
    }
    std::string folder(const std::string& name) const {
        fs::create_directories(dir_ / name);
        return at(name);
    }
    // Runs f and returns the HostError text, or "(accepted)" when f returns normally; any other
    // exception passes through.
    std::string message(const std::function<void()>& f) const {
        try {
            f();
        } catch (const HostError& e) {
            return e.what();
        }
        return "(accepted)";
    }

    test_support::TempDir temp_{"simhost"};
    const fs::path dir_ = temp_.path();
};

TEST_F(RunFiles, OnlyARegularFileIsReadAsAnInput) {
    const std::string scenario = write("s.scn", "duration 3\n");
    EXPECT_DOUBLE_EQ(readScenarioFile(scenario).duration, 3.0);
    // A link to a folder is refused as a folder, so the check follows links.
    fs::create_directory_symlink(folder("d"), dir_ / "link");
    struct Case {
        std::string path, problem;
    } cases[] = {
        {at("d"), "cannot read the scenario file: it is a folder"},
        {at("link"), "cannot read the scenario file: it is a folder"},
        {"/dev/zero", "cannot read the scenario file: it is a device, pipe or socket"},
        {at("none.scn"), "cannot read the scenario file: No such file or directory"},
    };
    for (const Case& c : cases) {
        // Each message is the path, a colon and the problem, with the system's error text for a
        // file that does not exist.
        EXPECT_EQ(message([&] { readScenarioFile(c.path); }), c.path + ": " + c.problem);
    }
    EXPECT_EQ(message([&] { readPanelFile(at("d")); }),
              at("d") + ": cannot read the panel file: it is a folder");
}

TEST_F(RunFiles, OutputsThatCannotBeWrittenAreRefusedBeforeAnythingIsMade) {
    const std::string file = write("taken.txt");
    const std::string input = write("s.scn");
    // events.csv exists as a folder, so a file output there must be refused.
    folder("events.csv");
    struct Case {
        std::vector<OutputPath> outputs;
        std::string message;
    } cases[] = {
        {{{at("events.csv"), "--events"}},
         at("events.csv") + ": is a folder, not a file (--events)"},
        {{{file, "--out", true}}, file + ": is a file, not a folder (--out)"},
        {{{at("taken.txt/sub/e.csv"), "--events"}}, file + ": is a file, not a folder (--events)"},
        {{{"/dev/null", "--snapshot"}},
         "/dev/null: is a device, pipe or socket; outputs replace whole files (--snapshot)"},
        {{{input, "--record-draw"}}, input + ": is an input of the run (--record-draw)"},
        {{{at("new/a.csv"), "--events"}, {at("new/../new/a.csv"), "--snapshot"}},
         at("new/../new/a.csv") + ": is also where --events writes (--snapshot)"},
        {{{at("new") + "/", "--out", true}, {at("new"), "--events"}},
         at("new") + ": is also where --out writes (--events)"},
        {{{at("new"), "--events"}, {at("new"), "--out", true}},
         at("new") + ": is also where --out writes (--events)"},
        {{{at("new/sub/x"), "--out", true}, {at("new/sub"), "--snapshot"}},
         at("new/sub") + ": is also where --out writes (--snapshot)"},
    };
    for (const Case& c : cases) {
        // The scenario file is among the run's inputs, so an output over it is refused.
        EXPECT_EQ(message([&] { checkOutputs(c.outputs, {"", input}); }), c.message);
    }
    // After all the refusals no folder has been made and no .part file has been left beside
    // taken.txt, so checkOutputs only looks.
    EXPECT_FALSE(fs::exists(dir_ / "new"));
    EXPECT_FALSE(fs::exists(dir_ / "taken.txt.part"));
}

TEST_F(RunFiles, MissingFoldersOfEveryOutputAreCreated) {
    // A folder output, a file inside it, a file under missing folders and a bare relative name all
    // pass together.
    const std::vector<OutputPath> outputs = {{at("a/b/out"), "--out", true},
                                             {at("a/b/out/events.csv"), "--events"},
                                             {at("c/d/draw.jsonl"), "--record-draw"},
                                             {"snap.csv", "--snapshot"}};
    EXPECT_EQ(message([&] { checkOutputs(outputs, {}); }), "(accepted)");
    // Creates the folder outputs and the missing parent folders of file outputs, but not the files
    // themselves.
    makeOutputFolders(outputs);
    EXPECT_TRUE(fs::is_directory(dir_ / "a/b/out"));
    EXPECT_TRUE(fs::is_directory(dir_ / "c/d"));
    EXPECT_FALSE(fs::exists(dir_ / "c/d/events.csv"));
}

TEST_F(RunFiles, AFolderWithoutWritePermissionIsRefused) {
    // Root passes permission checks whatever the bits say, so the test would prove nothing there.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const std::string locked = folder("locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(message([&] {
                  checkOutputs({{locked + "/e.csv", "--events"}}, {});
              }),
              locked + ": folder is not writable (--events)");
    EXPECT_EQ(message([&] {
                  // An output below a missing folder is blamed on locked, the nearest folder that
                  // exists.
                  checkOutputs({{locked + "/new/out", "--out", true}}, {});
              }),
              locked + ": folder is not writable (--out)");
    // Restores write permission so the temporary folder can be removed.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(RunFiles, PictureNamesAndTheirPattern) {
    // The window name is lowercased, and the time is written with at least four integer digits and
    // three decimals.
    EXPECT_EQ(pictureName("Window00", 20.0), "window00-0020.000.png");
    EXPECT_EQ(pictureName("VCockpit01", 12345.5), "vcockpit01-12345.500.png");
    struct Case {
        const char* name;
        bool matches;
    } cases[] = {
        {"window00-0020.000.png", true},  {"window00-12345.500.png", true},
        {"window00-020.000.png", false},  {"window00-0020.00.png", false},
        {"window00-0020.000.jpg", false}, {"window001-0020.000.png", false},
        {"window00-00x0.000.png", false}, {"window00-.png", false},
        {"Window00-0020.000.png", false},
    };
    // Only the lowercased window name, a dash, four or more digits, a point, exactly three digits
    // and .png match.
    for (const Case& c : cases) EXPECT_EQ(isPictureOf(c.name, "Window00"), c.matches) << c.name;
}

TEST_F(RunFiles, StalePicturesOfThePanelsWindowsGoAndEverythingElseStays) {
    const std::string out = folder("out");
    for (const char* f :
         {"window00-0001.000.png", "window00-0002.000.png", "vcockpit01-0002.000.png",
          "window07-0002.000.png", "notes.txt", "events.csv"}) {
        write(std::string("out/") + f);
    }
    folder("out/window00-0003.000.png");  // not a file: left alone
    // Files matching Window00 or VCockpit01 are removed unless named in the keep list; window07
    // belongs to no listed window and the folder is not a file, so both stay.
    removeStalePictures(out, {"Window00", "VCockpit01"}, {"window00-0001.000.png"});
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(out)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"window00-0001.000.png", "window07-0002.000.png",
                                           "notes.txt", "events.csv", "window00-0003.000.png"}));
}

}  // namespace
}  // namespace simhost
