#include "simhost/output_paths.h"

#include <unistd.h>

#include <filesystem>

#include "simhost/host_error.h"

namespace simhost {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const OutputPath& o, const std::string& problem) {
    throw HostError(o.path, 0, problem + " (" + o.option + ")");
}

// The folder the output lands in: the nearest part of the path that exists.
fs::path nearestExisting(const fs::path& p) {
    std::error_code ec;
    for (fs::path at = p;; at = at.parent_path()) {
        if (at.empty()) return ".";
        if (fs::exists(fs::status(at, ec))) return at;
        if (at == at.parent_path()) return at;
    }
}

// Same file for the purpose of "do two names write one file".
fs::path identity(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? fs::absolute(path, ec).lexically_normal() : p;
}

void checkOne(const OutputPath& o) {
    std::error_code ec;
    const fs::path path(o.path);
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (o.folder && !fs::is_directory(status)) refuse(o, "is a file, not a folder");
        if (!o.folder && fs::is_directory(status)) refuse(o, "is a folder, not a file");
        if (!o.folder && !fs::is_regular_file(status)) {
            refuse(o, "is a device, pipe or socket; outputs replace whole files");
        }
    }
    // A file is written beside its final name and renamed, so its folder
    // must take new files; a picture folder must too.
    const fs::path folder =
        o.folder && fs::exists(status) ? path : nearestExisting(path.parent_path());
    if (!fs::is_directory(fs::status(folder, ec))) {
        throw HostError(folder.string(), 0, "is a file, not a folder (" + o.option + ")");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw HostError(folder.string(), 0, "folder is not writable (" + o.option + ")");
    }
}

}  // namespace

void checkOutputs(const std::vector<OutputPath>& outputs, const std::vector<std::string>& inputs) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        const OutputPath& o = outputs[i];
        if (o.path.empty()) refuse(o, "empty path");
        checkOne(o);
        if (o.folder) continue;
        const fs::path id = identity(o.path);
        for (const std::string& in : inputs) {
            if (!in.empty() && identity(in) == id) refuse(o, "is an input of the run");
        }
        for (size_t k = 0; k < i; ++k) {
            if (!outputs[k].folder && identity(outputs[k].path) == id) {
                refuse(o, "is also the output of " + outputs[k].option);
            }
        }
    }
}

void makeOutputFolders(const std::vector<OutputPath>& outputs) {
    for (const OutputPath& o : outputs) {
        const fs::path folder = o.folder ? fs::path(o.path) : fs::path(o.path).parent_path();
        if (folder.empty()) continue;
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder, ec)) {
            throw HostError(folder.string(), 0, "cannot create the folder (" + o.option + ")");
        }
    }
}

}  // namespace simhost
