// simhost import and replay on the fixture log: the replayed zentra displays
// read what the log recorded, and a bad log stops both commands with one line.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/flight_log_csv.h"
#include "tests/support/decoded_video.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The fixture log used by both replay tests and the import test; the snapshot test also parses it
// directly to get the values the replayed displays are checked against.
const std::string kFixture =
    std::string(TEST_SOURCE_DIR) + "/tests/fixtures/flight_log/circuit.csv";

// Splits one line with simhost's own CSV splitter, so the snapshot rows and the logged rows are
// cut into cells the same way.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    simhost::splitCsvLine(line, out);
    return out;
}

// The value under column name in a header and row of cells.
std::string cell(const std::vector<std::string>& header, const std::vector<std::string>& row,
                 const std::string& name) {
    // The loop stops at the shorter of header and row, so a short row yields the sentinel instead
    // of reading past its end. When a column name appears twice, the first match wins.
    for (size_t i = 0; i < header.size() && i < row.size(); ++i) {
        if (header[i] == name) return row[i];
    }
    // std::stod throws on this sentinel, so a missing column fails the test loudly instead of
    // comparing as zero.
    return "<missing>";
}

// Stdout is discarded and stderr goes to errFile, where the tests look for messages. The result is
// the exit status, or -1 if the process did not exit normally, so a crash never passes as 0 or 2.
int run(const std::string& args, const std::string& errFile) {
    const std::string cmd = std::string(SIMHOST_EXE) + " " + args + " >/dev/null 2>" + errFile;
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ReplayCommand, TheSnapshotShowsTheLoggedAirspeedAltitudeAndHeading) {
    const test_support::TempDir folder("replay");
    const std::string panel =
        folder.write("panel.ini", "[Window00]\nsize=100,100\ngauge00=zentra!MainGauge, 0, 0\n");
    // 23:58:00 local, three minutes into the log: climbing out on the upwind leg.
    const double at = 180.0;
    const std::string snapshot = folder.file("snapshot.csv");
    ASSERT_EQ(run("replay " + kFixture + " --fixed-gear --modules " + GAUGE_MODULE_DIR +
                      " --panel " + panel + " --out " + folder.file("out") +
                      " --rate 2 --no-progress --at 180" + " --snapshot " + snapshot,
                  folder.file("err")),
              0)
        << test_support::readFile(folder.file("err"));

    const simhost::FlightLogTable log =
        simhost::readFlightLogCsv(test_support::readFile(kFixture), kFixture);
    const std::vector<std::string>* logged = nullptr;
    // Keeps the last row with that local time, so if the log repeats 23:58:00, the later copy is
    // the one compared.
    for (const auto& r : log.rows) {
        if (cell(log.header, r.cells, "Lcl Time") == "23:58:00") logged = &r.cells;
    }
    ASSERT_NE(logged, nullptr);

    std::ifstream in(snapshot);
    std::string headerLine, rowLine;
    // The snapshot holds a header and one row, because the replay was asked for the single time
    // 180 s.
    ASSERT_TRUE(std::getline(in, headerLine) && std::getline(in, rowLine));
    const auto header = cells(headerLine), row = cells(rowLine);
    EXPECT_EQ(std::stod(cell(header, row, "time")), at);
    EXPECT_NEAR(std::stod(cell(header, row, "IndicatedAirspeed")),
                std::stod(cell(log.header, *logged, "IAS")), 0.01);
    EXPECT_NEAR(std::stod(cell(header, row, "IndicatedAltitude")),
                std::stod(cell(log.header, *logged, "AltB")), 0.5);
    EXPECT_NEAR(std::stod(cell(header, row, "Heading")),
                std::stod(cell(log.header, *logged, "HDG")), 0.01);
    // The aircraft is climbing out at 180 s, so the snapshot must report it as airborne.
    EXPECT_EQ(cell(header, row, "OnGround"), "0");
    // 23:58:00 three minutes in means the log started at 23:55:00 and crosses midnight once;
    // replay must say so on stderr.
    EXPECT_NE(test_support::readFile(folder.file("err")).find("1 midnight rollovers"),
              std::string::npos);
}

TEST(ReplayCommand, ImportWritesTheScenarioAndABadLogWritesNothing) {
    const test_support::TempDir folder("import");
    const std::string scn = folder.file("flight.scn");
    ASSERT_EQ(run("import " + kFixture + " --out " + scn, folder.file("err")), 0);
    const std::string err = test_support::readFile(folder.file("err"));
    // The import reports on stderr what it found in the fixture, and the scenario it writes names
    // the RW27 waypoint.
    EXPECT_NE(err.find("1 out of order, 1 repeated"), std::string::npos) << err;
    EXPECT_NE(err.find("1 glitches smoothed"), std::string::npos) << err;
    EXPECT_NE(test_support::readFile(scn).find("waypoint RW27 "), std::string::npos);

    const std::string bad = folder.write("bad.csv", "Lcl Time, IAS\n10:00:00, 80\n10:00:01, x\n");
    const std::string badScn = folder.file("bad.scn");
    for (const std::string& command :
         {"import " + bad + " --out " + badScn, "replay " + bad + " --out " + folder.file("out")}) {
        // Both commands must fail with status 2, and stderr must hold exactly that one line and
        // nothing else.
        EXPECT_EQ(run(command, folder.file("err")), 2) << command;
        const std::string line = test_support::readFile(folder.file("err"));
        EXPECT_EQ(line, bad + ":3: column \"IAS\": expected a number, got \"x\"\n") << command;
    }
    // After a failure neither the scenario file nor the output folder may exist.
    EXPECT_FALSE(fs::exists(badScn));
    EXPECT_FALSE(fs::exists(folder.file("out")));
    EXPECT_EQ(run("replay " + kFixture + " --scenario x.scn", folder.file("err")), 2);

    // The log is never written over.
    const std::string own = folder.write("own.csv", "Lcl Time, IAS\n10:00:00, 80\n");
    // Using the log itself as the output is refused with status 2, and its bytes stay unchanged.
    EXPECT_EQ(run("import " + own + " --out " + own, folder.file("err")), 2);
    EXPECT_EQ(test_support::readFile(own), "Lcl Time, IAS\n10:00:00, 80\n");
}

TEST(ReplayCommand, ReplaysALogIntoAVideoOfItsWholeLength) {
    const test_support::TempDir folder("replay-video");
    std::string log = "Lcl Date, Lcl Time, IAS, AltB, HDG\n";
    // Seven rows from 10:00:00 to 10:00:06, with IAS 90..96 and AltB 3000..3060 at heading 270,
    // span six seconds. The "10:00:0" prefix only holds for single-digit s.
    for (int s = 0; s <= 6; ++s) {
        log += "2026-06-01, 10:00:0" + std::to_string(s) + ", " + std::to_string(90 + s) + ", " +
               std::to_string(3000 + 10 * s) + ", 270\n";
    }
    const std::string csv = folder.write("short.csv", log);
    const std::string panel =
        folder.write("panel.ini", "[Window00]\nsize=128,96\ngauge00=zentra!MainGauge, 0, 0\n");
    const std::string video = folder.file("replay.mp4");
    // --rate 6 asks for six frames per logged second; the expected frame count below rests on
    // this.
    ASSERT_EQ(
        run("replay " + csv + " --fixed-gear --modules " + GAUGE_MODULE_DIR + " --panel " + panel +
                " --out " + folder.file("out") + " --rate 6 --no-progress --video " + video,
            folder.file("err")),
        0)
        << test_support::readFile(folder.file("err"));

    std::string why;
    const auto decoded = test_support::decodeVideo(video, {}, why);
    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(decoded->videoStreams, 1);
    // The video must carry one sound stream as well, and its length must match the video's within
    // 0.1 s.
    EXPECT_EQ(decoded->soundStreams, 1);
    EXPECT_EQ(decoded->width, 128);
    EXPECT_EQ(decoded->height, 96);
    // Six logged seconds at six frames a second, give or take the last frame.
    EXPECT_NEAR(static_cast<double>(decoded->frames), 36.0, 1.0);
    EXPECT_NEAR(decoded->soundSeconds, decoded->videoSeconds, 0.1);
}

}  // namespace
