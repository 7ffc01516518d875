/*
 * Implements the store subcommands. runStoreCommand picks pack, unpack or check and counts the
 * files. A check runs each display loader over the plain file and keeps the reads made of that
 * file. It hands them to checkConfiguration with a callback that writes other texts to temporary
 * files and reads them the same way. pack refuses oversized texts, zero bytes and, without
 * --force, any finding, then scrambles and writes the store. unpack cuts an oversized store to the
 * module's limit, verifies and unscrambles it, and writes the text between its first and last
 * byte. Each input failure writes one line to err and returns 2.
 */
#include "tools/zentra_tool/store_command.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "simhost/whole_file.h"
#include "zentra/config/config_check.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/store_codec.h"
#include "zentra/debug/debug_display.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"

namespace zentra_tool {
namespace {

namespace fs = std::filesystem;

using simhost::readWholeFile;
using simhost::writeFileAtomically;

// A display object made only to read its section, as a store load would.
template <typename Display>
void loadDisplay(const char* file) {
    // The display is destroyed on return; only the reads that its loadSettings makes are wanted.
    Display display(nullptr);
    display.loadSettings(file);
}

// The ND reads its initial view on the first load of a process only; every
// checked text is read as that first load.
void loadNd(const char* file) {
    zentra::markNdFirstLoad();
    loadDisplay<zentra::NdDisplay>(file);
}

// Always returns 2, so callers can return its result directly.
int badInput(std::ostream& err, const std::string& file, const std::string& problem) {
    err << "zentra-tool store: " << file << ": " << problem << "\n";
    return 2;
}

// What the loaders ask of one file.
std::vector<zentra::ConfigRead> readsOfFile(const std::string& path,
                                            const std::vector<StoreCheckLoader>& loaders) {
    std::vector<zentra::ConfigRead> reads;
    // Created before the loaders run and read after them; reads of any file but path are dropped
    // below.
    zentra::ConfigReadLog log;
    for (const StoreCheckLoader& loader : loaders) loader.load(path.c_str());
    for (const zentra::ConfigRead& read : log.reads()) {
        if (read.file == path) reads.push_back(read);
    }
    return reads;
}

// What the loaders ask of other texts, each written to a file of its own in
// a private folder (the profile reader knows a file by its name and times).
class VariantReads {
  public:
    // Holds the loaders by reference, so the vector must outlive this object.
    explicit VariantReads(const std::vector<StoreCheckLoader>& loaders) : loaders_(loaders) {}
    ~VariantReads() {
        std::error_code ignored;
        // Removes the folder and any file left in it; errors are ignored.
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    VariantReads(const VariantReads&) = delete;
    VariantReads& operator=(const VariantReads&) = delete;

    std::vector<zentra::ConfigRead> operator()(const std::string& text) {
        // The folder is made on the first variant only; if mkdtemp or the write fails, the variant
        // counts as one that reads nothing.
        if (dir_.empty()) {
            std::string pattern = (fs::temp_directory_path() / "zentra-check-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) return {};
            dir_ = pattern;
        }
        // Each variant gets a fresh name: variant-1.ini, variant-2.ini and so on.
        const std::string path = dir_ + "/variant-" + std::to_string(++count_) + ".ini";
        std::string why;
        if (!writeFileAtomically(path, text, why)) return {};
        std::vector<zentra::ConfigRead> reads = readsOfFile(path, loaders_);
        std::error_code ignored;
        // Each variant file is removed once read, so the folder holds at most one at a time.
        fs::remove(path, ignored);
        return reads;
    }

  private:
    const std::vector<StoreCheckLoader>& loaders_;
    std::string dir_;
    int count_ = 0;
};

struct CheckResult {
    std::vector<std::string> lines;  // one per finding, "PLAIN:LINE: ..."
    // How many reads the loaders made of the plain file, for the check's summary line.
    size_t reads = 0;
};

CheckResult checkText(const std::string& plainPath, const std::string& text,
                      const std::vector<StoreCheckLoader>& loaders) {
    // These reads come from the file on disk, so text must be that file's contents.
    const std::vector<zentra::ConfigRead> reads = readsOfFile(plainPath, loaders);
    VariantReads variants(loaders);
    const std::vector<zentra::ConfigFinding> findings = zentra::checkConfiguration(
        text, reads, [&](const std::string& variant) { return variants(variant); });
    CheckResult result;
    result.reads = reads.size();
    // The size finding has no line number and comes before the others; any finding here stops a
    // pack.
    if (text.size() > zentra::kStoreMaxText) {
        result.lines.push_back(plainPath + ": " + std::to_string(text.size()) +
                               " bytes of text; a store holds at most " +
                               std::to_string(zentra::kStoreMaxText));
    }
    for (const zentra::ConfigFinding& f : findings) {
        result.lines.push_back(plainPath + ":" + zentra::formatFinding(f));
    }
    return result;
}

std::string findingsText(size_t count) {
    // A count of 1 gives "1 finding"; 0 and 3 give "0 findings" and "3 findings".
    return std::to_string(count) + (count == 1 ? " finding" : " findings");
}

int pack(const std::string& plainPath, const std::string& storePath, bool force, std::ostream& out,
         std::ostream& err) {
    std::string text, why;
    if (!readWholeFile(plainPath, text, why))
        return badInput(err, plainPath, "cannot read: " + why);
    if (text.size() > zentra::kStoreMaxText) {
        return badInput(err, plainPath,
                        std::to_string(text.size()) + " bytes of text; a store holds at most " +
                            std::to_string(zentra::kStoreMaxText));
    }
    // Reports the offset of the first zero byte: "a\0b" gives offset 1.
    if (const size_t zero = text.find('\0'); zero != std::string::npos) {
        return badInput(
            err, plainPath,
            "zero byte at offset " + std::to_string(zero) + "; not a configuration text");
    }
    // A text the check finds fault with would load with defaults in its place.
    // --force packs whatever the check says, so it skips the check: trying
    // the settings of a text can take a thousand loader runs.
    if (!force) {
        // Any finding, the size line included, refuses the pack; the findings go to err before the
        // one-line refusal.
        const CheckResult check = checkText(plainPath, text, storeCheckLoaders());
        if (!check.lines.empty()) {
            for (const std::string& line : check.lines) err << line << "\n";
            return badInput(err, plainPath,
                            findingsText(check.lines.size()) +
                                "; not packed (store check lists them, --force packs anyway)");
        }
    }
    const std::vector<uint8_t> store = zentra::packStore(text);
    if (!writeFileAtomically(storePath, std::string(store.begin(), store.end()), why)) {
        return badInput(err, storePath, "cannot write: " + why);
    }
    out << "packed " << plainPath << " (" << text.size() << " bytes) into " << storePath << " ("
        << store.size() << " bytes)\n";
    return 0;
}

int unpack(const std::string& storePath, const std::string& plainPath, std::ostream& out,
           std::ostream& err) {
    std::string bytes, why;
    if (!readWholeFile(storePath, bytes, why))
        return badInput(err, storePath, "cannot read: " + why);
    // Unpacking drops one byte from each end, so fewer than 2 bytes cannot hold a store.
    if (bytes.size() < 2) {
        return badInput(err, storePath,
                        std::to_string(bytes.size()) + " bytes; a store has at least 2");
    }
    const size_t total = bytes.size();
    // Bytes past kStoreMaxBytes are cut before the check, so the result matches what the module
    // loads; the message then says which limit failed.
    if (total > zentra::kStoreMaxBytes)
        bytes.resize(zentra::kStoreMaxBytes);  // as the module reads
    std::vector<uint8_t> store(bytes.begin(), bytes.end());
    if (!zentra::unscrambleStore(store.data(), store.size())) {
        return badInput(err, storePath,
                        total > zentra::kStoreMaxBytes
                            ? "check byte at offset 40959 does not match; the module reads only "
                              "the first 40960 bytes"
                            : "check byte does not match: damaged, or not a store of this module");
    }
    // Reached only when the cut store still checks; the warning goes to err, but the unpack still
    // succeeds with status 0.
    if (total > zentra::kStoreMaxBytes) {
        err << "zentra-tool store: " << storePath << ": only the first " << zentra::kStoreMaxBytes
            << " of " << total << " bytes are read, as the module does\n";
    }
    const std::string text(store.begin() + 1, store.end() - 1);
    if (!writeFileAtomically(plainPath, text, why))
        return badInput(err, plainPath, "cannot write: " + why);
    out << "unpacked " << storePath << " into " << plainPath << " (" << text.size() << " bytes)\n";
    return 0;
}

const char* const kUsage =
    "usage: zentra-tool store pack [--force] PLAIN STORE\n"
    "       zentra-tool store unpack STORE PLAIN\n"
    "       zentra-tool store check PLAIN\n";

}  // namespace

// Built on the first call; the same vector is returned every time after that.
const std::vector<StoreCheckLoader>& storeCheckLoaders() {
    // One line per display type, in the order the module registers them.
    static const std::vector<StoreCheckLoader> loaders = {
        {"Debug", &loadDisplay<zentra::DebugDisplay>},
        {"PFD", &loadDisplay<zentra::PfdDisplay>},
        {"ND", &loadNd},
        {"EICAS", &loadDisplay<zentra::EicasDisplay>},
    };
    return loaders;
}

int runStoreCheck(const std::string& plainPath, const std::vector<StoreCheckLoader>& loaders,
                  std::ostream& out, std::ostream& err) {
    std::string text, why;
    if (!readWholeFile(plainPath, text, why))
        return badInput(err, plainPath, "cannot read: " + why);
    const CheckResult check = checkText(plainPath, text, loaders);
    for (const std::string& line : check.lines) out << line << "\n";
    // The summary is written even with no findings: one file with 3 findings and 4 loaders ends "3
    // findings; N reads by 4 display loaders".
    out << plainPath << ": " << findingsText(check.lines.size()) << "; " << check.reads
        << " reads by " << loaders.size()
        << (loaders.size() == 1 ? " display loader" : " display loaders") << "\n";
    // Returns 1 when any line is listed, the size line included, and 0 otherwise.
    return check.lines.empty() ? 0 : 1;
}

int runStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // With no arguments at all, sub is empty and the "needs a command" error follows.
    const std::string sub = args.empty() ? "" : args[0];
    if (sub == "--help" || sub == "-h") {
        out << kUsage << "\n" << storeHelpText();
        return 0;
    }
    const bool twoFiles = sub == "pack" || sub == "unpack";
    if (!twoFiles && sub != "check") {
        err << "zentra-tool store: "
            << (sub.empty() ? "needs a command" : "unknown command \"" + sub + "\"")
            << " (pack, unpack or check; zentra-tool store --help)\n";
        return 2;
    }
    std::vector<std::string> files(args.begin() + 1, args.end());
    // Only the first --force counts, from any position, and only for pack; for unpack or check it
    // stays as a file name, so "check --force a.ini" fails the file count with status 2.
    const auto forceAt = std::find(files.begin(), files.end(), "--force");
    const bool force = sub == "pack" && forceAt != files.end();
    if (force) files.erase(forceAt);
    const size_t wanted = twoFiles ? 2 : 1;
    if (files.size() != wanted) {
        err << "zentra-tool store " << sub << ": takes " << wanted
            << (wanted == 1 ? " file" : " files") << " (zentra-tool store --help)\n";
        return 2;
    }
    if (sub == "pack") return pack(files[0], files[1], force, out, err);
    if (sub == "unpack") return unpack(files[0], files[1], out, err);
    // sub can only be "check" here, with its one file.
    return runStoreCheck(files[0], storeCheckLoaders(), out, err);
}

std::string storeHelpText() {
    return "  store pack [--force] PLAIN STORE\n"
           "                            check a configuration text, then scramble it\n"
           "                            into a store (refused when the check finds\n"
           "                            anything, unless --force)\n"
           "  store unpack STORE PLAIN  the configuration text of a store\n"
           "  store check PLAIN         list keys no display reads and values read as\n"
           "                            defaults (exit 1 when it finds any)\n";
}

}  // namespace zentra_tool
