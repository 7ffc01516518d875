#include "tools/zentra_tool/store_command.h"

#include <ostream>

#include "simhost/whole_file.h"
#include "zentra/config/config_check.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/store_codec.h"
#include "zentra/debug/debug_display.h"
#include "zentra/pfd/pfd_display.h"

namespace zentra_tool {
namespace {

using simhost::readWholeFile;
using simhost::writeFileAtomically;

// A display object made only to read its section, as a store load would.
template <typename Display>
void loadDisplay(const char* file) {
    Display display(nullptr);
    display.loadSettings(file);
}

int badInput(std::ostream& err, const std::string& file, const std::string& problem) {
    err << "zentra-tool store: " << file << ": " << problem << "\n";
    return 2;
}

int pack(const std::string& plainPath, const std::string& storePath, std::ostream& out,
         std::ostream& err) {
    std::string text, why;
    if (!readWholeFile(plainPath, text, why))
        return badInput(err, plainPath, "cannot read: " + why);
    if (text.size() > zentra::kStoreMaxText) {
        return badInput(err, plainPath,
                        std::to_string(text.size()) + " bytes of text; a store holds at most " +
                            std::to_string(zentra::kStoreMaxText));
    }
    if (const size_t zero = text.find('\0'); zero != std::string::npos) {
        return badInput(
            err, plainPath,
            "zero byte at offset " + std::to_string(zero) + "; not a configuration text");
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
    if (bytes.size() < 2) {
        return badInput(err, storePath,
                        std::to_string(bytes.size()) + " bytes; a store has at least 2");
    }
    const size_t total = bytes.size();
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
    "usage: zentra-tool store pack PLAIN STORE\n"
    "       zentra-tool store unpack STORE PLAIN\n"
    "       zentra-tool store check PLAIN\n";

}  // namespace

const std::vector<StoreCheckLoader>& storeCheckLoaders() {
    // One line per display type, in the order the module registers them.
    static const std::vector<StoreCheckLoader> loaders = {
        {"Debug", &loadDisplay<zentra::DebugDisplay>},
        {"PFD", &loadDisplay<zentra::PfdDisplay>},
    };
    return loaders;
}

int runStoreCheck(const std::string& plainPath, const std::vector<StoreCheckLoader>& loaders,
                  std::ostream& out, std::ostream& err) {
    std::string text, why;
    if (!readWholeFile(plainPath, text, why))
        return badInput(err, plainPath, "cannot read: " + why);
    std::vector<zentra::ConfigRead> reads;
    {
        zentra::ConfigReadLog log;
        for (const StoreCheckLoader& loader : loaders) loader.load(plainPath.c_str());
        for (const zentra::ConfigRead& read : log.reads()) {
            if (read.file == plainPath) reads.push_back(read);
        }
    }
    const std::vector<zentra::ConfigFinding> findings = zentra::checkConfiguration(text, reads);
    size_t count = findings.size();
    if (text.size() > zentra::kStoreMaxText) {
        out << plainPath << ": " << text.size() << " bytes of text; a store holds at most "
            << zentra::kStoreMaxText << "\n";
        ++count;
    }
    for (const zentra::ConfigFinding& f : findings) {
        out << plainPath << ":" << zentra::formatFinding(f) << "\n";
    }
    out << plainPath << ": " << count << (count == 1 ? " finding" : " findings") << "; "
        << reads.size() << " reads by " << loaders.size()
        << (loaders.size() == 1 ? " display loader" : " display loaders") << "\n";
    return count == 0 ? 0 : 1;
}

int runStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    const size_t wanted = twoFiles ? 3 : 2;
    if (args.size() != wanted) {
        err << "zentra-tool store " << sub << ": takes " << (wanted - 1)
            << (wanted == 2 ? " file" : " files") << " (zentra-tool store --help)\n";
        return 2;
    }
    if (sub == "pack") return pack(args[1], args[2], out, err);
    if (sub == "unpack") return unpack(args[1], args[2], out, err);
    return runStoreCheck(args[1], storeCheckLoaders(), out, err);
}

std::string storeHelpText() {
    return "  store pack PLAIN STORE    scramble a configuration text into a store\n"
           "  store unpack STORE PLAIN  the configuration text of a store\n"
           "  store check PLAIN         list keys no display reads and values read as\n"
           "                            defaults (exit 1 when it finds any)\n";
}

}  // namespace zentra_tool
