/*
 * Reads a user-named file whole. Folders and special files are refused by their status before
 * opening, and open or read failures become HostError messages naming the path.
 */
#include "simhost/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simhost/host_error.h"

namespace simhost {

std::string readInputFile(const std::string& path, const std::string& what) {
    namespace fs = std::filesystem;
    // A status error is not reported here: a missing path reaches the open, which reports it.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) throw HostError(path, 0, "is a folder, not a " + what);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw HostError(path, 0, "is a device, pipe or socket, not a " + what);
    }
    // Cleared so a reason is appended only when the failed open set one.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string why = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
        throw HostError(path, 0, "cannot read the " + what + why);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw HostError(path, 0, "cannot read the " + what);
    return text.str();
}

}  // namespace simhost
