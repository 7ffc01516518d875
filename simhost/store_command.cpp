/*
 * Implements `simhost store`, which converts between a plain configuration text and the scrambled
 * store file a module reads, and checks a text against what the displays read. pack validates the
 * text, scrambles it with zentra::packStore and writes it whole. unpack cuts the store to the
 * length the module reads, unscrambles it in place and keeps the bytes between the first and the
 * last. check replays each display's settings load under a zentra::ConfigReadLog and hands the
 * reads of that file to zentra::checkConfiguration. The exit status is 0 on success, 1 when check
 * reports findings, and 2 for usage or file errors.
 */
#include "simhost/store_command.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "zentra/config/config_check.h"
#include "zentra/config/config_read_log.h"
#include "zentra/config/store_codec.h"
#include "zentra/debug/debug_display.h"
#include "zentra/pfd/pfd_display.h"

namespace simhost {
namespace {

// A display object made only to read its section, as a store load would.
template <typename Display>
void loadDisplay(const char* file) {
    Display display(nullptr);
    display.loadSettings(file);
}

// Reads the whole file as raw bytes, so an empty file yields an empty string and true. On failure
// `why` gets the errno text, or a fixed message when errno is zero.
bool readFile(const std::string& path, std::string& bytes, std::string& why) {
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

// Writes beside the target and renames: the target is either the old file
// or the complete new one.
bool writeFileWhole(const std::string& path, const std::string& bytes, std::string& why) {
    // mkstemp replaces the trailing XXXXXX in place. The temporary therefore sits in the target's
    // directory, which rename needs in order to replace the target in one step.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes from `done`. EINTR retries, and a
    // zero return counts as failure so the loop cannot spin.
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
    // mkstemp makes the file private; a store or text is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // The close result is checked before renaming, because a failed close can mean the data did
    // not all land. On either failure the temporary is removed and the target is left as it was.
    if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Prints one line naming the file and the problem, and gives exit status 2.
int badInput(std::ostream& err, const std::string& file, const std::string& problem) {
    err << "simhost store: " << file << ": " << problem << "\n";
    return 2;
}

int pack(const std::string& plainPath, const std::string& storePath, std::ostream& out,
         std::ostream& err) {
    std::string text, why;
    if (!readFile(plainPath, text, why)) return badInput(err, plainPath, "cannot read: " + why);
    // The checks run in this order, so an oversized text is reported even if it also holds a zero
    // byte.
    if (text.size() > zentra::kStoreMaxText) {
        return badInput(err, plainPath,
                        std::to_string(text.size()) + " bytes of text; a store holds at most " +
                            std::to_string(zentra::kStoreMaxText));
    }
    // Example: the text "a\0b" is rejected with "zero byte at offset 1".
    if (const size_t zero = text.find('\0'); zero != std::string::npos) {
        return badInput(
            err, plainPath,
            "zero byte at offset " + std::to_string(zero) + "; not a configuration text");
    }
    const std::vector<uint8_t> store = zentra::packStore(text);
    if (!writeFileWhole(storePath, std::string(store.begin(), store.end()), why)) {
        return badInput(err, storePath, "cannot write: " + why);
    }
    out << "packed " << plainPath << " (" << text.size() << " bytes) into " << storePath << " ("
        << store.size() << " bytes)\n";
    return 0;
}

int unpack(const std::string& storePath, const std::string& plainPath, std::ostream& out,
           std::ostream& err) {
    std::string bytes, why;
    if (!readFile(storePath, bytes, why)) return badInput(err, storePath, "cannot read: " + why);
    // Fewer than two bytes leave no room for the first and last bytes that are dropped below, and
    // the slice there would be invalid.
    if (bytes.size() < 2) {
        return badInput(err, storePath,
                        std::to_string(bytes.size()) + " bytes; a store has at least 2");
    }
    // The original size is kept because the resize below loses it, and both the error message and
    // the warning depend on it.
    const size_t total = bytes.size();
    if (total > zentra::kStoreMaxBytes)
        bytes.resize(zentra::kStoreMaxBytes);  // as the module reads
    std::vector<uint8_t> store(bytes.begin(), bytes.end());
    // unscrambleStore works in place on `store`; false means the check byte failed, and the
    // message tells a cut-off store apart from a damaged one.
    if (!zentra::unscrambleStore(store.data(), store.size())) {
        return badInput(err, storePath,
                        total > zentra::kStoreMaxBytes
                            ? "check byte at offset 40959 does not match; the module reads only "
                              "the first 40960 bytes"
                            : "check byte does not match: damaged, or not a store of this module");
    }
    if (total > zentra::kStoreMaxBytes) {
        err << "simhost store: " << storePath << ": only the first " << zentra::kStoreMaxBytes
            << " of " << total << " bytes are read, as the module does\n";
    }
    // The first and last bytes are not part of the text, so a 2-byte store gives an empty text.
    const std::string text(store.begin() + 1, store.end() - 1);
    if (!writeFileWhole(plainPath, text, why))
        return badInput(err, plainPath, "cannot write: " + why);
    out << "unpacked " << storePath << " into " << plainPath << " (" << text.size() << " bytes)\n";
    return 0;
}

const char* const kUsage =
    "usage: simhost store pack PLAIN STORE\n"
    "       simhost store unpack STORE PLAIN\n"
    "       simhost store check PLAIN\n";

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
    if (!readFile(plainPath, text, why)) return badInput(err, plainPath, "cannot read: " + why);
    std::vector<zentra::ConfigRead> reads;
    {
        zentra::ConfigReadLog log;
        // Each loader is given plainPath's own string, and only reads whose file equals that exact
        // string are kept. Another spelling of the same file would not match. The reads are copied
        // out before the log leaves scope at the end of the block.
        for (const StoreCheckLoader& loader : loaders) loader.load(plainPath.c_str());
        for (const zentra::ConfigRead& read : log.reads()) {
            if (read.file == plainPath) reads.push_back(read);
        }
    }
    const std::vector<zentra::ConfigFinding> findings = zentra::checkConfiguration(text, reads);
    // An oversized text counts as one more finding even though checkConfiguration does not report
    // it. For example, 2 findings plus an oversized text print "3 findings", and the exit status
    // is 1.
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

int runStoreCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // argv starts at the subcommand, so `simhost store pack a b` arrives as argc 3 with argv[0]
    // "pack". A missing argv[0] becomes the empty command.
    const std::string sub = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    if (sub == "--help" || sub == "-h") {
        out << kUsage << "\n" << storeHelpText();
        return 0;
    }
    const bool twoFiles = sub == "pack" || sub == "unpack";
    if (!twoFiles && sub != "check") {
        err << "simhost store: "
            << (sub.empty() ? "needs a command" : "unknown command \"" + sub + "\"")
            << " (pack, unpack or check; simhost store --help)\n";
        return 2;
    }
    // `wanted` counts the subcommand too: pack and unpack take two files (argc 3), and check takes
    // one (argc 2).
    const int wanted = twoFiles ? 3 : 2;
    if (argc != wanted) {
        err << "simhost store " << sub << ": takes " << (wanted - 1)
            << (wanted == 2 ? " file" : " files") << " (simhost store --help)\n";
        return 2;
    }
    if (sub == "pack") return pack(argv[1], argv[2], out, err);
    if (sub == "unpack") return unpack(argv[1], argv[2], out, err);
    // Only "check" reaches this line, since the tests above turn away every other command.
    return runStoreCheck(argv[1], storeCheckLoaders(), out, err);
}

int runStoreCommand(int argc, char** argv) {
    return runStoreCommand(argc, argv, std::cout, std::cerr);
}

std::string storeHelpText() {
    return "  store pack PLAIN STORE    scramble a configuration text into a store\n"
           "  store unpack STORE PLAIN  the configuration text of a store\n"
           "  store check PLAIN         list keys no display reads and values read as\n"
           "                            defaults (exit 1 when it finds any)\n";
}

}  // namespace simhost
