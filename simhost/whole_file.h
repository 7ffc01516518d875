#pragma once
// simhost's and its tools' one way to read a file whole and to write one so
// that a reader sees either the old file or the complete new one.
#include <string>

namespace simhost {

// The file's bytes; false with the reason in why when it cannot be read.
// Only a regular file (or a link to one) is read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& why);
// Throws HostError "path: problem: why" when the file cannot be read.
std::string readWholeFile(const std::string& path, const std::string& problem);

// Writes to a temporary file beside path and renames it over path; false
// with the reason in why, and no temporary left, when it cannot. The folder
// must exist.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& why);
// Throws HostError "path: cannot write the file".
void writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace simhost
