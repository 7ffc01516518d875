/*
 * Makes arbitrary bytes fit a readable line. Each step of readable takes either a whole printable
 * UTF-8 sequence or one escaped byte, and counts either as one character against the limit.
 * inQuotes wraps the result for quoting a word.
 */
#include "simhost/readable_text.h"

#include <cstdio>

namespace simhost {
namespace {

// Length of the well-formed UTF-8 sequence at s[i] that is printable, or 0.
size_t printableSequence(std::string_view s, size_t i) {
    // For example, E2 82 AC returns 3. A lone C3 at the end of the text fails the length check and
    // returns 0, so only that byte is escaped.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c >= 0x20 && c < 0x7F) return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        if (c == 0xC2) lo = 0xA0;  // U+0080 to U+009F are controls
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return n;
}

std::string escaped(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default: {
            // Five bytes hold "\xNN" and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            return hex;
        }
    }
}

}  // namespace

std::string readable(std::string_view text, size_t limit) {
    std::string out;
    size_t shown = 0;  // characters, an escape counting as one
    size_t i = 0;
    // A multi-byte character or an escape counts once, so the output can hold several times
    // `limit` bytes.
    while (i < text.size() && shown < limit) {
        const size_t n = printableSequence(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += escaped(static_cast<unsigned char>(text[i]));
            ++i;
        }
        ++shown;
    }
    // The note gives the size of the whole input, not of the part cut off.
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string inQuotes(std::string_view text) { return "\"" + readable(text, kQuotedLength) + "\""; }

}  // namespace simhost
