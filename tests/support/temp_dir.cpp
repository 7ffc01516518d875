/*
 * The constructor makes a uniquely named folder with mkdtemp, and the destructor deletes the whole
 * tree. write builds its path with file and creates any subfolders named in the file name before
 * writing the bytes.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace test_support {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp rewrites the six X's of pattern in place, so pattern's buffer must be writable;
    // after success it holds the folder's real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder " + pattern);
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // Errors are collected here rather than thrown, since a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::write(const std::string& name, std::string_view bytes) const {
    const std::string path = file(name);
    fs::create_directories(fs::path(path).parent_path());
    writeFile(path, bytes);
    return path;
}

std::string TempDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace test_support
