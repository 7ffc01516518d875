/*
 * Makes a temporary data folder for a --config run. The real data folder's entries are linked into
 * it, except the configuration store. The given configuration then becomes the store: copied if it
 * already is one, otherwise packed from text by zentra-tool. The folder lasts as long as the
 * object, and the destructor removes it.
 */
#include "simhost/config_data_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "simhost/host_error.h"
#include "simhost/store_tool.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFolder = "Calvera";
constexpr const char* kStoreName = "F16.bin";
constexpr const char* kTemporaryName = "F16.dll";  // the module's plain copy while loading

// Every entry of from but the skipped names, linked into to.
void linkEntries(const fs::path& from, const fs::path& to,
                 std::initializer_list<const char*> skipped) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        const std::string name = e.path().filename().string();
        if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
        fs::create_symlink(fs::absolute(e.path()), to / name, ec);
    }
}

}  // namespace

ConfigDataFolder::ConfigDataFolder(const std::string& configFile, const std::string& dataDir) {
    if (!std::ifstream(configFile, std::ios::binary)) {
        throw HostError(configFile, 0, "cannot read the configuration (--config)");
    }
    if (!fs::is_directory(dataDir)) throw HostError(dataDir, 0, "no such folder (--data)");
    // mkdtemp replaces the XXXXXX in place, so the string's buffer must be writable.
    std::string pattern = (fs::temp_directory_path() / "simhost-config-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw HostError(pattern, 0, "cannot make a temporary data folder (--config)");
    }
    path_ = pattern;
    const fs::path store = fs::path(path_) / kStoreFolder / kStoreName;
    std::error_code ec;
    // The store folder is a real folder, not a link, so the new store is written here without
    // touching the data folder's own store.
    fs::create_directory(fs::path(path_) / kStoreFolder, ec);
    // The data folder's other files stay in reach; its store does not.
    linkEntries(dataDir, path_, {kStoreFolder});
    // The store folder's other entries are linked one by one, leaving out the store and the
    // module's temporary copy.
    linkEntries(fs::path(dataDir) / kStoreFolder, fs::path(path_) / kStoreFolder,
                {kStoreName, kTemporaryName});

    // A store unpacks; anything else is a configuration text.
    const std::string probe = (fs::path(path_) / "probe.ini").string();
    // Unpacks into a throwaway probe file only to test the format; exit status 0 means the file is
    // a store.
    const bool isStore =
        runZentraTool({"store", "unpack", configFile, probe}, ToolOutput::None) == 0;
    fs::remove(probe, ec);
    // With ec given, copy_file reports failure as false instead of throwing.
    const bool ready = isStore ? fs::copy_file(configFile, store, ec)
                               : runZentraTool({"store", "pack", configFile, store.string()},
                                               ToolOutput::ErrorsOnly) == 0;
    if (!ready) {
        fs::remove_all(path_, ec);
        throw HostError(configFile, 0,
                        isStore ? "cannot copy the store (--config)"
                                : "not run: the configuration is not packed (--config)");
    }
}

// Removes the whole folder, including the links; remove_all does not follow them into the real
// data folder.
ConfigDataFolder::~ConfigDataFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace simhost
