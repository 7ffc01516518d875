#pragma once
// One CSV field as simhost's logs write it: as it is, or in double quotes
// (quotes doubled) when it holds a comma, a quote or a line break.
#include <string>

namespace simhost {

std::string csvField(const std::string& text);

}  // namespace simhost
