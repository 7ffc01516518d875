#pragma once
// Text that goes into an error line: control bytes and broken UTF-8 shown
// escaped, long text cut with the rest elided, so a message stays one
// readable line whatever the input held.
#include <cstddef>
#include <string>
#include <string_view>

namespace simhost {

inline constexpr size_t kQuotedLength = 60;    // a word quoted from the input
inline constexpr size_t kMessageLength = 400;  // a whole error line

// Bytes below 0x20, 0x7F, C1 controls and bytes outside well-formed UTF-8
// become \xNN (tab, CR and LF become \t, \r, \n); at most `limit` characters
// are kept and "... (N bytes)" tells what was cut. Already readable text
// comes back unchanged.
std::string readable(std::string_view text, size_t limit = kMessageLength);

// `text` in double quotes, readable and cut to kQuotedLength.
std::string inQuotes(std::string_view text);

}  // namespace simhost
