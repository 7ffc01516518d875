/*
 * Explains why a data folder's configuration store would fail to load by looking only at the file.
 * It checks in a fixed order, and the first failure wins: existence, not a folder, readable, at
 * least two bytes, check byte, then a writable folder. An empty string means every check passed.
 */
#include "simhost/config_store_check.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/config_store.h"

namespace simhost {

std::string configStorePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / host::kConfigStoreFile).string();
}

std::string configStoreProblem(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const fs::path path = configStorePath(dataDir);
    std::error_code ec;
    // A filesystem error also reads as "missing", since exists() returns false when ec is set.
    if (!fs::exists(path, ec)) return "missing";
    if (fs::is_directory(path, ec)) return "a folder, not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    // The module reads no more than the first kConfigStoreMaxBytes.
    std::vector<uint8_t> bytes(host::kConfigStoreMaxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const size_t n = static_cast<size_t>(in.gcount());
    // The size is what was actually read, so a one-byte file gives "too short (1 byte)".
    if (n < 2) return "too short (" + std::to_string(n) + (n == 1 ? " byte)" : " bytes)");
    if (!host::configStoreCheckMatches(bytes.data(), n)) {
        const auto size = fs::file_size(path, ec);
        // When the file is longer than the module reads, a failed check is blamed on the cut-off
        // tail. If file_size fails, the generic message is used instead.
        if (!ec && size > host::kConfigStoreMaxBytes) {
            return "bad check byte: the module reads only the first " +
                   std::to_string(host::kConfigStoreMaxBytes) + " of its " + std::to_string(size) +
                   " bytes";
        }
        return "bad check byte (damaged, or not a packed store)";
    }
    // The module writes the plain text beside the store while it loads.
    if (::access(path.parent_path().c_str(), W_OK) != 0) return "its folder is not writable";
    return "";
}

}  // namespace simhost
