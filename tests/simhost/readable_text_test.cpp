/*
 * Checks readable, which escapes control bytes and broken or disallowed UTF-8 as \xNN or backslash
 * letters while keeping valid characters, and which can cut long text and add its byte count. Also
 * checks that HostError messages stay one bounded line.
 */
#include "simhost/readable_text.h"

#include <gtest/gtest.h>

#include "simhost/host_error.h"

namespace simhost {
namespace {

TEST(ReadableText, EscapesWhatATerminalWouldNotShowAndKeepsTheRest) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain words", "plain words"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\nend", "tab\\there\\r\\nend"},
        {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
        {"caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x9B\xA9", "caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x9B\xA9"},
        {"c1 \xC2\x9B", "c1 \\xC2\\x9B"},             // a control in UTF-8 dress
        {"cut \xE2\x86", "cut \\xE2\\x86"},           // sequence cut short
        {"long \xC0\xAF", "long \\xC0\\xAF"},         // overlong '/'
        {"sur \xED\xA0\x80", "sur \\xED\\xA0\\x80"},  // a surrogate
        {"lone \xA9", "lone \\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readable(c.in), c.out) << c.out;
        // The output is printable text whose backslashes are not escaped again, so a second pass
        // changes nothing.
        EXPECT_EQ(readable(readable(c.in)), readable(c.in)) << "escaping twice changes nothing";
    }
}

TEST(ReadableText, LongTextIsCutAtACharacterWithItsLengthTold) {
    EXPECT_EQ(readable("abcdef", 3), "abc... (6 bytes)");
    EXPECT_EQ(readable("abc", 3), "abc");
    // An escape or a multi-byte character is never split.
    EXPECT_EQ(readable(std::string("\0\0\0", 3), 2), "\\x00\\x00... (3 bytes)");
    EXPECT_EQ(readable("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9... (6 bytes)");
    EXPECT_EQ(inQuotes(std::string(1 << 20, 'w')),
              "\"" + std::string(kQuotedLength, 'w') + "... (1048576 bytes)\"");
}

TEST(ReadableText, EveryHostErrorIsOneShortLine) {
    const std::string word = std::string(1 << 20, 'z') + std::string("\0\n", 2);
    for (const HostError& e : {HostError("f.scn", 3, "unknown command \"" + word + "\""),
                               HostError("f\n.scn", 0, word), HostError(word)}) {
        const std::string what = e.what();
        // Even with a 1 MiB word that holds a newline and a NUL, each message stays within
        // kMessageLength plus 32 bytes, on one line.
        EXPECT_LE(what.size(), kMessageLength + 32);
        EXPECT_EQ(what.find('\n'), std::string::npos);
        EXPECT_EQ(what.find('\0'), std::string::npos);
    }
}

}  // namespace
}  // namespace simhost
