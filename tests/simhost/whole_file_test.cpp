// Reading a file whole, writing one atomically, and the CSV field every
// simhost log writes.
#include "simhost/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "simhost/csv_field.h"
#include "simhost/host_error.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets an empty folder; entries() counts what is in it, so a temporary left behind shows
// up as one entry too many.
class WholeFile : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = test_support::freshTestFolder(); }
    size_t entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    fs::path dir_;
};

// A longer text is written first, so the second write must shrink the file. The bytes hold NUL, CR
// LF and 0xFF; the explicit length 6 keeps the NUL from ending the string.
TEST_F(WholeFile, AWriteReplacesTheFileWholeAndReadsBackByteForByte) {
    const std::string path = (dir_ / "f.bin").string();
    const std::string bytes("a\0b\r\n\xff", 6);
    std::string back, why;
    ASSERT_TRUE(simhost::writeFileAtomically(path, "an older and longer text", why)) << why;
    // With umask 022 an ordinary file created with 0666 gets 0644, which the mode check below
    // expects; the old mask is restored right after the write.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(simhost::writeFileAtomically(path, bytes, why)) << why;
    ::umask(mask);
    ASSERT_TRUE(simhost::readWholeFile(path, back, why)) << why;
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(entries(), 1u);  // no temporary left beside it
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);  // an ordinary file, not a private temporary
}

// A failed read leaves the output string untouched and gives the plain system error text as the
// reason.
TEST_F(WholeFile, FailuresSayWhyAndLeaveNothing) {
    const std::string missing = (dir_ / "none" / "f.bin").string();
    std::string bytes = "kept", why;
    EXPECT_FALSE(simhost::readWholeFile(missing, bytes, why));
    EXPECT_EQ(bytes, "kept");
    EXPECT_EQ(why, "No such file or directory");
    why.clear();
    EXPECT_FALSE(simhost::writeFileAtomically(missing, "x", why));
    EXPECT_FALSE(why.empty());
    // A folder where the file should go: the temporary is removed again.
    fs::create_directories(dir_ / "taken" / "inside");
    // The target is a non-empty folder, so the write fails; the count stays at 1 (just "taken"),
    // so no temporary was left in the folder.
    EXPECT_FALSE(simhost::writeFileAtomically((dir_ / "taken").string(), "x", why));
    EXPECT_EQ(entries(), 1u);
    // The overload without a reason string throws HostError, with the path and a fixed message,
    // instead of returning false.
    try {
        simhost::writeFileAtomically((dir_ / "taken").string(), "x");
        ADD_FAILURE() << "no error";
    } catch (const simhost::HostError& e) {
        EXPECT_EQ(std::string(e.what()), (dir_ / "taken").string() + ": cannot write the file");
    }
    EXPECT_THROW(simhost::readWholeFile(missing, "cannot read the panel file"), simhost::HostError);
}

// A field is quoted only when it holds a comma, a double quote, LF or CR. Inner quotes are
// doubled, and an empty field stays empty.
TEST(CsvField, QuotesOnlyWhatWouldBreakTheRow) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(simhost::csvField(in), out) << in;
}

}  // namespace
