/*
 * The constructor loads the sample files from a list into a map keyed by id. install turns each
 * map entry into a WAVE resource entry and registers them all under the address of a local tag,
 * which serves as the handle; the destructor unregisters them only if install ran. The entries
 * point into the map's vectors, so the map may be edited only before install.
 */
#include "tests/support/voice_module.h"

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/file_bytes.h"

namespace test_support {

namespace {
const int kModuleTag = 0;
const void* const kModule = &kModuleTag;  // stands for the module's load base
}  // namespace

VoiceModule::VoiceModule(const std::string& repo) {
    const std::string assets = repo + "/assets/orvane/";
    std::ifstream list(assets + "resources.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        int id = 0;
        std::string type, file;
        // Blank lines, lines starting with # and lines without an id, a type and a file are
        // skipped. A file that cannot be read gives an empty sample under its id.
        if (line.empty() || line[0] == '#' || !(fields >> id >> type >> file)) continue;
        const std::string bytes = readFile(assets + file);
        bytes_[id].assign(bytes.begin(), bytes.end());
    }
}

VoiceModule::~VoiceModule() {
    if (installed_) platform::win32::unregisterResources(kModule);
}

platform::win32::ModuleHandle VoiceModule::install() {
    entries_.clear();
    for (const auto& [id, bytes] : bytes_)
        entries_.push_back({id, "WAVE", bytes.data(), bytes.size()});
    platform::win32::registerResources(kModule, entries_.data(), entries_.size());
    installed_ = true;
    return kModule;
}

}  // namespace test_support
