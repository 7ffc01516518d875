/*
 * Converts between wide strings, read as one code point per wchar_t, and UTF-8 bytes. Invalid
 * input in either direction becomes U+FFFD and the conversion carries on.
 */
#include "platform/gfx/detail/text_utf8.h"

#include <cstdint>

namespace platform::gfx::detail {

std::string toUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        uint32_t c = uint32_t(wc);
        // Surrogates and values past U+10FFFF have no UTF-8 form, so they become U+FFFD, encoded
        // as the three bytes EF BF BD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Example: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring fromUtf8(std::string_view text) {
    std::wstring out;
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t b = uint8_t(text[i]);
        // The lead byte gives the number of continuation bytes; a stray continuation byte, or a
        // lead of 11111xxx, gives -1.
        const int extra = b < 0x80         ? 0
                          : (b >> 5) == 6  ? 1
                          : (b >> 4) == 14 ? 2
                          : (b >> 3) == 30 ? 3
                                           : -1;
        // A bad lead, or a sequence that would run past the end, yields U+FFFD and consumes one
        // byte only, so decoding resumes at the next byte.
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out += wchar_t(extra == 0 ? b : 0xFFFD);
            ++i;
            continue;
        }
        // 0x3F >> extra keeps the payload bits of the lead, 5, 4 or 3 of them. For C3 A9 this
        // gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        uint32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const uint8_t n = uint8_t(text[i + size_t(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        // A missing continuation byte also consumes only the lead, so the bytes after it are read
        // again as leads.
        if (!ok) {
            out += wchar_t(0xFFFD);
            ++i;
            continue;
        }
        out += wchar_t(c);
        i += size_t(extra) + 1;
    }
    return out;
}

}  // namespace platform::gfx::detail
