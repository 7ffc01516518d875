/*
 * Checks the sane-range table that readDouble, readFloat and readInt apply. A value outside its
 * key's range is read as the nearer bound, and the read log gets a problem saying so.
 * findValueRange matches section and key without regard to case, against whole names, and a "*"
 * section applies to every section. rangeText prints a row's bounds as "lo..hi". The last test
 * requires the documentation's markdown table to list valueRanges row for row.
 */
#include "zentra/config/value_ranges.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/config_file.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/config_reader.h"

using namespace zentra;

namespace {

TEST(ValueRanges, NumbersOutsideTheirSaneRangeReadAsTheBoundAndSaySo) {
    const struct {
        const char* section;
        const char* line;  // key=value
        double read;
        bool clamped;
    } cases[] = {
        {"PFD", "FMAColumns=2147483647", 16, true},
        {"PFD", "FMAColumns=4294967299", 16, true},  // beyond int: not wrapped to 3
        {"PFD", "fmacolumns=-1", 0, true},           // names match without regard to case
        {"PFD", "FMAColumns=3", 3, false},
        {"PFD", "HSIForegroundThickness=900000000000", 100, true},
        {"PFD", "ForegroundThickness=-4", 0, true},
        {"PFD", "ForegroundThickness=2.5", 2.5, false},
        {"PFD", "InfoAPSpeedFontSize=100000", 400, true},
        {"PFD", "SpeedTapeStep=0", 1, true},
        {"PFD", "SpeedTapeScaleHeight=0.00001", 1, true},
        {"ND", "SizeX=0.001", 100, true},  // the logical size holds in every section
        {"PFD", "SpeedMin=123456789", 123456789, false},
        {"Debug", "NumberOfLines=5000", 64, true},
        {"Debug", "FontSize=0", 1, true},
    };
    // Each case writes a one-key file and reads it with all three readers inside a fresh log, so
    // exactly three records must exist. The default -7 is never returned because the key is always
    // present.
    for (const auto& c : cases) {
        const std::string line = c.line;
        const std::string key = line.substr(0, line.find('='));
        test_support::ConfigFile file(std::string("[") + c.section + "]\n" + line + "\n");
        ConfigReadLog log;
        EXPECT_DOUBLE_EQ(readDouble(file.path(), c.section, key.c_str(), -7), c.read) << line;
        EXPECT_FLOAT_EQ(readFloat(file.path(), c.section, key.c_str(), -7), float(c.read)) << line;
        // int(c.read) truncates, so ForegroundThickness=2.5 is expected to read as 2 through
        // readInt.
        EXPECT_EQ(readInt(file.path(), c.section, key.c_str(), -7), int(c.read)) << line;
        ASSERT_EQ(log.reads().size(), 3u);
        for (const ConfigRead& read : log.reads()) {
            EXPECT_EQ(read.problem.find("outside the sane range") != std::string::npos, c.clamped)
                << line << ": " << read.problem;
        }
    }
}

TEST(ValueRanges, PatternsMatchWholeNames) {
    const ValueRange* thickness = findValueRange("pfd", "AttitudeFrameThickness");
    ASSERT_NE(thickness, nullptr);
    // AttitudeFrameThickness falls in the 0..100 row while Thickness2 matches nothing. A row's
    // pattern must cover the whole key, not just its ending.
    EXPECT_EQ(rangeText(*thickness), "0..100");
    EXPECT_EQ(findValueRange("PFD", "Thickness2"), nullptr);
    EXPECT_EQ(findValueRange("Debug", "AttitudeFrameThickness"), nullptr);
    EXPECT_NE(findValueRange("Debug", "SizeY"), nullptr);
}

// The documented table is the one the readers use, row for row.
TEST(ValueRanges, TheDocumentedTableIsTheReadersTable) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/docs/configuration-store.md");
    ASSERT_TRUE(in) << "docs/configuration-store.md";
    std::ostringstream doc;
    doc << in.rdbuf();
    std::string expected;
    for (const ValueRange& range : valueRanges()) {
        // A "*" section is printed as "every" and the key in backticks, with rows in valueRanges
        // order.
        const std::string section = std::string(range.section) == "*" ? "every" : range.section;
        expected += "| " + section + " | `" + range.key + "` | " + rangeText(range) + " | " +
                    range.what + " |\n";
    }
    const std::string text = doc.str();
    const size_t header = text.find("| Section | Key | Range | Sets |\n|---|---|---|---|\n");
    ASSERT_NE(header, std::string::npos);
    // Skips the header line and the separator line. The inner find ends the header line, the outer
    // find ends the separator, and +1 lands on the first row.
    const size_t rows = text.find('\n', text.find('\n', header) + 1) + 1;
    EXPECT_EQ(text.substr(rows, expected.size()), expected);
    EXPECT_EQ(text.substr(rows + expected.size(), 1), "\n");  // no rows beyond the table's
}

}  // namespace
