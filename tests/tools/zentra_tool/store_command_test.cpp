/*
 * Drives the zentra-tool store command end to end through runStoreCommand and runStoreCheck. pack
 * turns configuration text into a store file, unpack turns it back, and check reports keys and
 * values the display loaders would misread. The StoreCommand fixture gives each test its own
 * temporary folder: write puts input files in it, run clears both streams before each call so err
 * holds only that run's message, and files lists the folder so a test can show that no temporary
 * file was left. Exit code 0 is success, 1 means a check found something, and 2 is a refusal.
 */
#include "tools/zentra_tool/store_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"
#include "zentra/config/store_codec.h"

namespace fs = std::filesystem;

namespace {

using test_support::readFile;

class StoreCommand : public ::testing::Test {
  protected:
    // Returns the full path of the written file, which the tests pass straight to the command.
    std::string write(const std::string& name, const std::string& bytes) {
        return folder.write(name, bytes);
    }

    // Both streams are emptied first, because one test may call run several times and each message
    // check must see only the latest run's output.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return zentra_tool::runStoreCommand(args, out, err);
    }

    // Nothing but the named files in the folder: no temporary left over.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        // Names are sorted so tests can compare against a fixed, ordered list whatever order the
        // directory iteration yields.
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // folder must be declared before dir: members are initialised in declaration order, so the
    // reference binds to the path of an already-built TempDir.
    test_support::TempDir folder{"storecmd"};
    const std::string& dir = folder.path();
    std::ostringstream out, err;
};

// The text mixes CRLF and LF line ends, a comment and the byte 0xB0, so a byte-exact round trip
// shows that pack and unpack alter none of them.
TEST_F(StoreCommand, PackThenUnpackGivesTheTextBack) {
    const std::string text = "[PFD]\r\nSizeX=640\r\n; comment\n; \xB0 degree\n";
    const std::string plain = write("f16.ini", text);
    ASSERT_EQ(run({"pack", plain, dir + "/F16.bin"}), 0) << err.str();
    const std::string store = readFile(dir + "/F16.bin");
    // A store is the text plus 2 bytes; here 45 text bytes give 47.
    EXPECT_EQ(store.size(), text.size() + 2);
    EXPECT_EQ(std::vector<uint8_t>(store.begin(), store.end()), zentra::packStore(text));
    ASSERT_EQ(run({"unpack", dir + "/F16.bin", dir + "/back.ini"}), 0) << err.str();
    EXPECT_EQ(readFile(dir + "/back.ini"), text);
    // Exactly the input, the store and the unpacked copy are present, so no temporary file is left
    // behind.
    EXPECT_EQ(files(), (std::vector<std::string>{"F16.bin", "back.ini", "f16.ini"}));
}

TEST_F(StoreCommand, RefusesBadInputWithOneLineAndWritesNothing) {
    std::string garbage(100, '\0');
    // A fixed byte pattern (i * 31 + 7, wrapped to a char) stands in for a file that is not a
    // store.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 31 + 7);
    std::vector<uint8_t> probe(garbage.begin(), garbage.end());
    // If the pattern happened to pass unscrambleStore, flipping one bit of the last byte makes it
    // fail, so the junk case always hits the check-byte refusal.
    if (zentra::unscrambleStore(probe.data(), probe.size())) garbage.back() ^= 1;
    std::string badCheck;
    // A genuine store of a small text, with one bit of its last byte flipped afterwards, must also
    // be refused by unpack with the check-byte message.
    for (uint8_t b : zentra::packStore("[A]\nk=v\n")) badCheck.push_back(static_cast<char>(b));
    badCheck.back() ^= 0x10;
    struct Case {
        std::vector<std::string> args;
        const char* messagePart;
    };
    const std::string empty = write("empty.bin", "");
    const std::string one = write("one.bin", "x");
    const std::string junk = write("junk.bin", garbage);
    const std::string bad = write("bad.bin", badCheck);
    const std::string big = write("big.ini", std::string(zentra::kStoreMaxText + 1, 'a'));
    // The explicit length 9 keeps the embedded zero in the string. Counting "[A]\nk=" as offsets 0
    // to 5 puts the zero at offset 6, as the expected message says.
    const std::string zero = write("zero.ini", std::string("[A]\nk=\0v\n", 9));
    const std::string out1 = dir + "/out";
    const Case cases[] = {
        {{"unpack", empty, out1}, "0 bytes; a store has at least 2"},
        {{"unpack", one, out1}, "1 bytes"},
        {{"unpack", junk, out1}, "check byte does not match"},
        {{"unpack", bad, out1}, "check byte does not match"},
        {{"unpack", dir + "/missing.bin", out1}, "cannot read"},
        {{"pack", big, out1}, "a store holds at most 40958"},
        {{"pack", zero, out1}, "zero byte at offset 6"},
        {{"pack", dir + "/missing.ini", out1}, "cannot read"},
        {{"pack", empty, dir + "/no/such/dir/F16.bin"}, "cannot write"},
        {{"check", dir + "/missing.ini"}, "cannot read"},
        {{"pack", empty}, "takes 2 files"},
        {{"frobnicate"}, "unknown command"},
        {{}, "needs a command"},
    };
    // All cases share the fixture's streams; run clears them, so each message check sees only the
    // current case.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.messagePart;
        const std::string message = err.str();
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_FALSE(fs::exists(out1));
    }
    // The six inputs written above and nothing else: no refused command leaves a partial or
    // temporary file.
    EXPECT_EQ(files().size(), 6u);  // the inputs only: no temporary left behind
}

// Text of the largest allowed size, packed and then followed by extra bytes: unpack must return
// exactly the text and warn on err about the bytes it ignores. It still succeeds.
TEST_F(StoreCommand, UnpackReadsOnlyWhatTheModuleReads) {
    std::string text(zentra::kStoreMaxText, ';');
    std::string store;
    for (uint8_t b : zentra::packStore(text)) store.push_back(static_cast<char>(b));
    store += "trailing bytes the module never reads";
    const std::string path = write("long.bin", store);
    ASSERT_EQ(run({"unpack", path, dir + "/long.ini"}), 0) << err.str();
    EXPECT_EQ(readFile(dir + "/long.ini"), text);
    EXPECT_NE(err.str().find("only the first 40960"), std::string::npos);
}

// The 16-byte text packs to 18 bytes, so the 9-byte "old store" is fully replaced rather than
// partly overwritten. Only the two named files remain.
TEST_F(StoreCommand, PackReplacesAnExistingStoreWhole) {
    const std::string store = write("F16.bin", "old store");
    const std::string plain = write("c.ini", "[PFD]\nSizeX=640\n");
    ASSERT_EQ(run({"pack", plain, store}), 0);
    EXPECT_EQ(readFile(store).size(), 18u);
    EXPECT_EQ(files(), (std::vector<std::string>{"F16.bin", "c.ini"}));
}

// A loader of the check's own: section "Test" with a few typed keys.
void loadTestSection(const char* file) {
    // The five reads here are what the check records. Their count appears in the summary "5 reads
    // by 1 display loader", and the 7 passed to readNamed matches the seven shape names listed as
    // accepted.
    zentra::readInt(file, "Test", "Size", 100);
    zentra::readColor(file, "Test", "Colour", "WHITE");
    zentra::readNamed(file, "Test", "Shape", 7, zentra::kSymbolShapeNames, 0);
    zentra::readBool(file, "Test", "Visible", 1);
    zentra::readPoint(file, "Test", "Origin", "0,0");
}

// runStoreCheck returns 1 when it has findings. Each output line begins with the file path, which
// is stripped before comparing.
TEST_F(StoreCommand, CheckListsUnreadKeysAndDefaultedValues) {
    const std::string plain = write("check.ini",
                                    "[Test]\n"
                                    "Size=12\n"
                                    "Colour=AMBRE\n"
                                    "Shape=LONG_DIAMOND\n"
                                    "Visbile=NO\n"
                                    "Visible=maybe\n"
                                    "Size=13\n"
                                    "no equals sign\n"
                                    "Origin=1,2\n"
                                    "[Other]\n"
                                    "Key=1\n");
    // Only section Test has a loader, so the Other section is reported as read by no display.
    const std::vector<zentra_tool::StoreCheckLoader> loaders = {{"Test", &loadTestSection}};
    EXPECT_EQ(zentra_tool::runStoreCheck(plain, loaders, out, err), 1);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // substr(plain.size()) drops the leading path, so expected lines start at the ':' that
    // precedes the line number.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(plain.size()));
    const std::vector<std::string> expected = {
        ":3: [Test] Colour: \"AMBRE\": unknown colour word, reads black",
        ":4: [Test] Shape: \"LONG_DIAMOND\": name not accepted for this key (accepted: NONE, "
        "LINE, TRIANGLE, LINE_TRIANGLE, SQUARE, CIRCLE, DIAMOND), the default is used",
        ":5: [Test] Visbile: no display reads this key; did you mean Visible?",
        ":6: [Test] Visible: \"maybe\": not a boolean word (YES, TRUE, 1, ON, NO, FALSE, 0, OFF), "
        "the default 1 is used",
        ":7: [Test] Size: repeats the key of line 2; only the first is read",
        ":8: line has no '=', the line is skipped",
        ":11: [Other] Key: no display reads section [Other]",
        ": 7 findings; 5 reads by 1 display loader",
    };
    EXPECT_EQ(lines, expected);
    // The check's report goes to out only; err stays empty.
    EXPECT_TRUE(err.str().empty());
}

// Findings that lines of the output contain, in order.
void expectFindings(const std::string& output, const std::vector<std::string>& parts) {
    std::istringstream in(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // ASSERT stops the helper before the loop could index past the end of lines when the count is
    // wrong.
    ASSERT_EQ(lines.size(), parts.size() + 1) << output;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NE(lines[i].find(parts[i]), std::string::npos) << lines[i];
    }
}

// With no loaders given, check uses the tool's own loaders for the real displays, so these
// findings come from the module's actual reads of section PFD.
TEST_F(StoreCommand, CheckTellsMisshapenValuesSlipsAndKeysOtherSettingsRead) {
    const std::string plain = write("pfd.ini",
                                    "[PFD]\n"
                                    "SpeedTapeBox=30,300,180\n"
                                    "SpeedWindowBox=20;455;160;545\n"
                                    "AttitudeShape=ROUND\n"
                                    "AttitudeCenter=500,500\n"
                                    "OMIPosition=5,,6\n"
                                    "SkyColour=RED\n"
                                    "FMAColumns=2147483647\n"
                                    "[PDF]\n"
                                    "SizeX=500\n");
    // Findings make check return 1, while a refusal returns 2.
    EXPECT_EQ(run({"check", plain}), 1);
    expectFindings(
        out.str(),
        {"2: [PFD] SpeedTapeBox: \"30,300,180\": a box is 4 numbers left,top,right,bottom; 3 "
         "given, the missing ones read 0",
         "3: [PFD] SpeedWindowBox: \"20;455;160;545\": box part 1 \"20;455;160;545\" has text "
         "after its number; numbers are separated by ','",
         "4: [PFD] AttitudeShape: \"ROUND\": unknown name",
         "5: [PFD] AttitudeCenter: read only when AttitudeShape is NONE, CIRCLE or OVAL; line 4 "
         "sets \"ROUND\"",
         "6: [PFD] OMIPosition: \"5,,6\": point part 2 is empty: one ',' between numbers",
         "7: [PFD] SkyColour: no display reads this key; did you mean SkyColor?",
         "8: [PFD] FMAColumns: \"2147483647\": outside the sane range 0..16, reads 16",
         "10: [PDF] SizeX: no display reads section [PDF]; did you mean [PFD]?"});
}

// pack runs the same check first. With findings it prints them and a summary to err, returns 2 and
// writes nothing. --force packs anyway, and the bytes equal packStore of the file's text.
TEST_F(StoreCommand, PackRefusesATextTheCheckFaultsUnlessForced) {
    const std::string plain = write("c.ini", "[PFD]\nSkyColour=RED\nFMAColumns=99\n");
    const std::string store = dir + "/F16.bin";
    EXPECT_EQ(run({"pack", plain, store}), 2);
    expectFindings(err.str(), {"2: [PFD] SkyColour: no display reads this key; did you mean",
                               "3: [PFD] FMAColumns: \"99\": outside the sane range"});
    EXPECT_NE(err.str().find("c.ini: 2 findings; not packed"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(store));
    EXPECT_EQ(run({"pack", "--force", plain, store}), 0) << err.str();
    std::vector<uint8_t> bytes;
    for (char c : readFile(store)) bytes.push_back(static_cast<uint8_t>(c));
    EXPECT_EQ(bytes, zentra::packStore(readFile(plain)));
}

// A comment line, a section and two good values give no findings, a 0 exit and a summary with 0
// findings.
TEST_F(StoreCommand, CheckOfACleanFileSucceeds) {
    const std::string plain = write("clean.ini", "; fine\n[Test]\nSize=12\nColour=10,20,30\n");
    const std::vector<zentra_tool::StoreCheckLoader> loaders = {{"Test", &loadTestSection}};
    EXPECT_EQ(zentra_tool::runStoreCheck(plain, loaders, out, err), 0);
    EXPECT_NE(out.str().find("0 findings"), std::string::npos);
}

// The text has a 10000-character header with no closing bracket, a line that is only '=', and a
// 500-character value. The check must get through it, return 1 and report that the value is cut at
// 98 characters.
TEST_F(StoreCommand, CheckRunsTheModulesLoaders) {
    EXPECT_FALSE(zentra_tool::storeCheckLoaders().empty());
    const std::string plain =
        write("hostile.ini",
              "[" + std::string(10000, 'x') + "\n=\n[PFD]\nk=" + std::string(500, 'v') + "\n");
    EXPECT_EQ(run({"check", plain}), 1);
    EXPECT_NE(out.str().find("value longer than 98 characters is cut"), std::string::npos);
}

}  // namespace

#include "platform/win32/beep.h"
#include "platform/win32/paths.h"
#include "zentra/config/config_store.h"

namespace {

// The build is expected to place F16.bin under bin/Calvera. With the working directory set to bin,
// runFirstStoreLoad must find it, record no beep, and hand the callback a file whose text equals
// the default F16.ini source.
TEST(DefaultStore, IsBuiltWhereTheModuleLooksForIt) {
    const std::string bin = std::string(TEST_BINARY_DIR) + "/bin";
    ASSERT_TRUE(fs::exists(bin + "/Calvera/F16.bin"));
    ASSERT_TRUE(platform::win32::setCurrentDirectory(bin.c_str()));
    platform::win32::clearRecordedBeeps();
    std::string seen;
    EXPECT_TRUE(zentra::runFirstStoreLoad([&](const char* file) {
        // The callback receives a Windows-style path, so it is converted with toNativePath before
        // reading.
        seen = readFile(platform::win32::toNativePath(file));  // a Windows-style path
    }));
    EXPECT_TRUE(platform::win32::recordedBeeps().empty());
    // The module sees the default configuration text exactly.
    EXPECT_EQ(seen, readFile(std::string(TEST_SOURCE_DIR) + "/assets/config/F16.ini"));
    // The bin/Calvera folder must not contain an F16.dll.
    EXPECT_FALSE(fs::exists(bin + "/Calvera/F16.dll"));
}

}  // namespace
