#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TempDir {
  public:
    // The folder's name starts with prefix; throws std::runtime_error when
    // no folder can be made.
    explicit TempDir(const std::string& prefix = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of name inside the folder (name may hold subfolders).
    std::string file(const std::string& name) const;
    // Writes the bytes to name, making its subfolders; returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const;

  private:
    std::string path_;
};

}  // namespace test_support
