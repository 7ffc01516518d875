/*
 * Tests the profile reader. getPrivateProfileString looks a key up by section in a file, and
 * parseProfileText turns profile text into entries with their lines and a list of problem lines.
 * Lookups ignore case and blanks round names, take the first matching section and key, and give
 * the default for anything missing. The result is cut to fit the caller's buffer. Windows path
 * spelling, CRLF and CR line ends, and a file rewritten through the file calls are checked too.
 */
#include "platform/win32/profile_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/win32/files.h"
#include "platform/win32/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace pw = platform::win32;

namespace {

// The later [Pfd] section repeats [PFD] in other letter case, so lookups never reach its SizeX or
// Late.
const char* const kProfile =
    "; comment line\n"
    "[PFD]\n"
    "  SizeX =  1000  \n"
    "Color=AMBER ; not a comment\n"
    "color=RED\n"
    "Equation=a=b\n"
    "Empty=\n"
    "\tTabbed\t=\tvalue with  inner  blanks\t\n"
    "; Hidden=1\n"
    "[ nd ]\n"
    "Range=40\n"
    "[Pfd]\n"
    "SizeX=2000\n"
    "Late=1\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

class ProfileReader : public ::testing::Test {
  protected:
    test_support::TempDir dir;
    std::string file = dir.write("cfg.ini", kProfile);

    // Fills the buffer with '#' first, so a missing terminator would leave strays and fail the
    // strlen check. That check also ties the returned count to the copied length without the
    // terminator.
    std::string read(const char* section, const char* key, uint32_t size = 99) {
        char out[128];
        std::memset(out, '#', sizeof out);
        const uint32_t n =
            pw::getPrivateProfileString(section, key, "<DEF>", out, size, file.c_str());
        EXPECT_EQ(n, std::strlen(out));
        return out;
    }
};

TEST_F(ProfileReader, ReadsByTheProfileRules) {
    const ReadCase cases[] = {
        {"PFD", "SizeX", "1000"},                   // blanks trimmed, first section wins
        {"pfd", "sizex", "1000"},                   // names ignore case
        {"PFD", "Color", "AMBER ; not a comment"},  // ';' only starts a comment line
        {"PFD", "COLOR", "AMBER ; not a comment"},  // first of two same keys
        {"PFD", "Equation", "a=b"},                 // split at the first '='
        {"PFD", "Empty", ""},                       // present but empty is not missing
        {"PFD", "Tabbed", "value with  inner  blanks"},
        {"PFD", "Hidden", "<DEF>"},   // commented out
        {"ND", "Range", "40"},        // blanks inside the brackets trimmed
        {" ND ", " Range ", "40"},    // and around the names asked for
        {"PFD", "Late", "<DEF>"},     // in a later section of the same name
        {"EICAS", "SizeX", "<DEF>"},  // missing section
        {"PFD", "Nothing", "<DEF>"},  // missing key
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(read(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST_F(ProfileReader, CutsTheValueToTheBuffer) {
    // Size 6 holds 5 characters plus the terminator, giving "value".
    EXPECT_EQ(read("PFD", "Tabbed", 6), "value");
    EXPECT_EQ(read("PFD", "Nothing", 3), "<D");  // the default is cut the same way
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", "d", out, 0, file.c_str()), 0u);
    EXPECT_EQ(out[0], 'x');  // size 0 writes nothing
    // Size 1 holds only the terminator, so the value is empty and the count 0.
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", "d", out, 1, file.c_str()), 0u);
    EXPECT_EQ(out[0], '\0');
}

TEST_F(ProfileReader, MissingFileOrNullArgumentsGiveTheDefault) {
    char out[32];
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", "dflt", out, sizeof out,
                                          dir.file("absent.ini").c_str()),
              4u);
    EXPECT_STREQ(out, "dflt");
    // With a null default and a null file name, the result is an empty string and 0.
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", nullptr, out, sizeof out, nullptr), 0u);
    EXPECT_STREQ(out, "");
    // A null output buffer gets a return of 0.
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", "d", nullptr, 10, file.c_str()), 0u);
    // A directory is not a profile.
    EXPECT_EQ(pw::getPrivateProfileString("PFD", "SizeX", "d", out, sizeof out, dir.path().c_str()),
              1u);
}

TEST_F(ProfileReader, WindowsStylePathsAndLineEndings) {
    // The file has three bytes before [A] and CRLF ends; the section is still found and "\r" is
    // not part of the value.
    dir.write("Sub.ini", "\xEF\xBB\xBF[A]\r\nKey=crlf\r\n");
    std::filesystem::create_directory(dir.file("Calvera"));
    dir.write("Calvera/F16.ini", "[B]\nK=v\n");
    char out[32];
    pw::getPrivateProfileString("A", "Key", "", out, sizeof out,
                                (dir.path() + "\\sub.INI").c_str());
    EXPECT_STREQ(out, "crlf");
    pw::getPrivateProfileString("B", "K", "", out, sizeof out,
                                (dir.path() + "\\calvera\\f16.ini").c_str());
    EXPECT_STREQ(out, "v");
}

TEST_F(ProfileReader, SeesAFileRewrittenThroughTheFileCalls) {
    EXPECT_EQ(read("ND", "Range", 99), "40");
    pw::Handle h = pw::createFile(file.c_str(), pw::kGenericWrite, 0, pw::kCreateAlways,
                                  pw::kFileAttributeNormal);
    ASSERT_NE(h, pw::kInvalidHandle);
    const std::string text = "[ND]\nRange=80\n";
    uint32_t written = 0;
    ASSERT_TRUE(pw::writeFile(h, text.data(), static_cast<uint32_t>(text.size()), &written));
    pw::closeHandle(h);
    // The rewritten value is read, and after the delete the default is read, so each lookup reads
    // the file again.
    EXPECT_EQ(read("ND", "Range", 99), "80");
    ASSERT_TRUE(pw::deleteFile(file.c_str()));
    EXPECT_EQ(read("ND", "Range", 99), "<DEF>");
}

TEST(ProfileText, ReportsLinesAndShadowedEntries) {
    const pw::ProfileText text = pw::parseProfileText(
        "orphan=1\n"
        "[A]\n"
        "k=1\n"
        "K = 2\n"
        "no equals here\n"
        "=novalue\n"
        "[a]\n"
        "other=3\n"
        "[Unclosed\n"
        "x=4\n");
    ASSERT_EQ(text.entries.size(), 4u);
    EXPECT_EQ(text.entries[0].key, "k");
    EXPECT_EQ(text.entries[0].line, 3);
    EXPECT_FALSE(text.entries[0].shadowed);
    EXPECT_TRUE(text.entries[1].shadowed);  // same key, later
    EXPECT_EQ(text.entries[1].value, "2");
    EXPECT_TRUE(text.entries[2].shadowed);  // section [a] repeats [A]
    EXPECT_EQ(text.entries[3].section, "Unclosed");
    EXPECT_EQ(text.entries[3].line, 10);
    std::vector<int> problemLines;
    for (const auto& p : text.problems) problemLines.push_back(p.line);
    EXPECT_EQ(problemLines, (std::vector<int>{1, 5, 6, 9}));
}

TEST(ProfileText, EveryLineEndReadsTheSame) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        const pw::ProfileText text =
            pw::parseProfileText("; note" + e + "[A]" + e + "k=1" + e + e + "m=2 ; kept" + e);
        ASSERT_EQ(text.entries.size(), 2u) << e.size();
        EXPECT_EQ(text.entries[0].value, "1");
        EXPECT_EQ(text.entries[1].value, "2 ; kept");
        EXPECT_EQ(text.entries[1].line, 5);
        EXPECT_TRUE(text.problems.empty());
    }
}

// A 10000-character line, thousands of '[' and a lone '=' must parse without crashing and yield
// problems.
TEST(ProfileText, SurvivesHostileText) {
    std::string text(10000, 'x');
    text += "\n[";
    text += std::string(5000, '[');
    text += "\n=\n\0\0[A]\nk=\xff\xfe\n";
    const pw::ProfileText parsed = pw::parseProfileText(text);
    EXPECT_FALSE(parsed.problems.empty());
}

}  // namespace
