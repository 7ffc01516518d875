#pragma once
// Reading a whole input file (panel, scenario) that the user named. Only a
// regular file (or a link to one) is read: a folder or a device is refused
// rather than read as an empty or endless text.
#include <string>

namespace simhost {

// `what` names the kind of file in the message ("panel file"). Throws
// HostError naming the path when it is not a readable regular file.
std::string readInputFile(const std::string& path, const std::string& what);

}  // namespace simhost
