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
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = errno != 0 ? std::strerror(errno) : "cannot open";
        return false;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        why = "read failed";
        return false;
    }
    bytes = buf.str();
    return true;
}

std::string readWholeFile(const std::string& path, const std::string& problem) {
    std::string bytes, why;
    if (!readWholeFile(path, bytes, why)) throw HostError(path, 0, problem);
    return bytes;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    // A unique temporary: two writers of one target never share it.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

void makeParentFolders(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

}  // namespace simhost
