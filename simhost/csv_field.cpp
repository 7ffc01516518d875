/*
 * Leaves text without a comma, quote or line break untouched; otherwise it is quoted, so a"b
 * becomes "a""b".
 */
#include "simhost/csv_field.h"

namespace simhost {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace simhost
