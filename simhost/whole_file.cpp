/*
 * Reads regular files whole and writes files by renaming a finished temporary over the target.
 * Each has a form that returns the reason and a form that throws HostError.
 */
#include "simhost/whole_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simhost/host_error.h"

namespace simhost {

bool readWholeFile(const std::string& path, std::string& bytes, std::string& why) {
    // Only a regular file (or a link to one): a folder reads as empty and a
    // device may never end.
    std::error_code ec;
    // The error_code form does not throw, and a missing path fails both checks below and is
    // reported by the open.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) {
        why = "it is a folder";
        return false;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        why = "it is a device, pipe or socket";
        return false;
    }
    // Cleared so a stale errno is never reported, and an open that fails without setting it reads
    // "cannot open".
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = errno != 0 ? std::strerror(errno) : "cannot open";
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    // Only the input's bad bit counts. An empty file copies no characters, which marks buf, not
    // in, so it yields empty bytes and true.
    if (in.bad()) {
        why = "read failed";
        return false;
    }
    bytes = buf.str();
    return true;
}

std::string readWholeFile(const std::string& path, const std::string& problem) {
    std::string bytes, why;
    if (!readWholeFile(path, bytes, why)) throw HostError(path, 0, problem + ": " + why);
    return bytes;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    // A unique temporary: two writers of one target never share it.
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp fills in the X's in place and creates the file, so temp then holds the real name to
    // unlink or rename.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted writes retry, partial ones advance done, and a zero-byte write stops as a
        // short write.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "short write";
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // mkstemp makes the file private; an output is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // The temporary sits beside path, so the rename replaces the target in one step. Before this,
    // the umask was read by setting and restoring it, so a mask of 022 leaves mode 0644. If close
    // or rename fails, the temporary is removed.
    if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::string why;
    if (!writeFileAtomically(path, bytes, why)) throw HostError(path, 0, "cannot write the file");
}

}  // namespace simhost
