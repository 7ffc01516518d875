/*
 * Checks that a living ConfigReadLog records every typed read: whether the key was found, whether
 * the default was used, and why a value in the file was not taken. Reads go to the innermost log
 * still alive, and when that log ends the enclosing one becomes active again. kText holds one
 * rejected value per reader kind plus one good key, and find looks records up by key.
 */
#include <gtest/gtest.h>

#include "tests/support/config_file.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"

using namespace zentra;

namespace {

// Every key except Good holds a value its reader rejects. Size has a letter O inside the number,
// so parsing stops with text left over.
const char* const kText =
    "[S]\n"
    "Colour=AMBR\n"
    "Shape=LONG_DIAMOND\n"
    "Kind=SPIRAL\n"
    "Size=1O0\n"
    "Width=wide\n"
    "Flag=maybe\n"
    "List=1-2-3\n"
    "Good=5\n";

// Linear search that returns the first record for the key, or nullptr when none was kept.
const ConfigRead* find(const ConfigReadLog& log, const std::string& key) {
    for (const ConfigRead& r : log.reads()) {
        if (r.key == key) return &r;
    }
    return nullptr;
}

TEST(ReadLog, RecordsEveryReadWithWhyAValueWasNotTaken) {
    test_support::ConfigFile file(kText);
    const char* f = file.path();
    ConfigReadLog log;
    readColor(f, "S", "Colour", "WHITE");
    readNamed(f, "S", "Shape", 7, kSymbolShapeNames, 0);
    readNamed(f, "S", "Kind", 7, kSymbolShapeNames, 0);
    readInt(f, "S", "Size", 0);
    readFloat(f, "S", "Width", 0);
    readBool(f, "S", "Flag", 1);
    double values[2];
    readNumberList(f, "S", "List", values, 2);
    readInt(f, "S", "Good", 0);
    readInt(f, "S", "Absent", 3);

    ASSERT_EQ(log.reads().size(), 9u);
    // The defaulted flag and the problem text are independent. Colour reports a problem without
    // defaulting, and Absent takes its default without being marked defaulted.
    struct Expect {
        const char* key;
        ReaderKind kind;
        bool defaulted;
        const char* problemPart;  // empty: no problem
    };
    const Expect expects[] = {
        {"Colour", ReaderKind::Color, false, "unknown colour word"},
        {"Shape", ReaderKind::Named, true, "not accepted for this key"},
        {"Kind", ReaderKind::Named, true, "unknown name"},
        {"Size", ReaderKind::Int, false, "text after the number"},
        {"Width", ReaderKind::Float, false, "not a number"},
        {"Flag", ReaderKind::Bool, true, "not a boolean word"},
        {"List", ReaderKind::NumberList, false, "only the first 2"},
        {"Good", ReaderKind::Int, false, ""},
        {"Absent", ReaderKind::Int, false, ""},
    };
    for (const Expect& e : expects) {
        const ConfigRead* r = find(log, e.key);
        ASSERT_NE(r, nullptr) << e.key;
        EXPECT_EQ(r->kind, e.kind) << e.key;
        EXPECT_EQ(r->defaulted, e.defaulted) << e.key;
        EXPECT_EQ(r->section, "S");
        EXPECT_EQ(r->file, f);
        // Problems are matched by substring, so the rest of their wording may change.
        if (e.problemPart[0] == '\0') {
            EXPECT_TRUE(r->problem.empty()) << e.key << ": " << r->problem;
        } else {
            EXPECT_NE(r->problem.find(e.problemPart), std::string::npos)
                << e.key << ": " << r->problem;
        }
    }
    EXPECT_FALSE(find(log, "Absent")->found);
    EXPECT_EQ(find(log, "Shape")->acceptedCount, 7);
    // rfind with position 0 is a prefix test, so the accepted list must begin with these names.
    EXPECT_EQ(find(log, "Shape")->accepted.rfind("NONE, LINE", 0), 0u);
}

TEST(ReadLog, OnlyWhileActiveAndNested) {
    test_support::ConfigFile file(kText);
    readInt(file.path(), "S", "Good", 0);  // no log: nothing kept anywhere
    ConfigReadLog outer;
    // This read goes to outer. The Size read goes only to inner while inner is alive, and the next
    // Good read goes to outer again, which makes two.
    readInt(file.path(), "S", "Good", 0);
    {
        ConfigReadLog inner;
        readInt(file.path(), "S", "Size", 0);
        EXPECT_EQ(inner.reads().size(), 1u);
        EXPECT_EQ(ConfigReadLog::active(), &inner);
    }
    EXPECT_EQ(ConfigReadLog::active(), &outer);
    readInt(file.path(), "S", "Good", 0);
    EXPECT_EQ(outer.reads().size(), 2u);
}

}  // namespace
