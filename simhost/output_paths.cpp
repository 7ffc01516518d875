#include "simhost/output_paths.h"

#include <unistd.h>

#include <algorithm>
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
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    return p.has_filename() ? p : p.parent_path();  // "out/" is "out"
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
    std::vector<fs::path> ids;
    for (const OutputPath& o : outputs) {
        if (o.path.empty()) refuse(o, "empty path");
        checkOne(o);
        ids.push_back(identity(o.path));
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        const OutputPath& o = outputs[i];
        if (o.folder) continue;
        for (const std::string& in : inputs) {
            if (!in.empty() && identity(in) == ids[i]) refuse(o, "is an input of the run");
        }
        // A file may not be another output, nor lie on the way to one.
        for (size_t k = 0; k < outputs.size(); ++k) {
            if (k == i) continue;
            const auto [end, rest] =
                std::mismatch(ids[i].begin(), ids[i].end(), ids[k].begin(), ids[k].end());
            if (end == ids[i].end() && (rest != ids[k].end() || outputs[k].folder || k < i)) {
                refuse(o, "is also where " + outputs[k].option + " writes");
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
