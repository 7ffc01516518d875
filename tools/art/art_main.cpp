// The main of every art program: draws the registered pieces into a folder
// as <name>.bmp and lists them in resources.txt for embedding.
//   <program> --out DIR    write the bitmaps and the list
//   <program> --list       print "id name width x height depth" per piece
//   <program> --sheet PNG  a contact sheet of the pieces, enlarged three times
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tools/art/art_image.h"
#include "tools/art/art_piece.h"
#include "tools/art/bmp_encoder.h"
#include "tools/art/contact_sheet.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "art: %s\n", message.c_str());
    return 2;
}

// Whole file or nothing: written beside the target, then renamed over it.
bool writeAtomically(const std::filesystem::path& path, const char* data, size_t size) {
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.write(data, static_cast<std::streamsize>(size))) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

std::string checkPieces(const std::vector<art::ArtPiece>& pieces) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const art::ArtPiece& p : pieces) {
        const std::string name = p.name;
        if (!ids.insert(p.id).second) return "resource id " + std::to_string(p.id) + " drawn twice";
        if (!names.insert(name).second) return "piece name '" + name + "' used twice";
        if (name.empty() ||
            name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
            return "piece name '" + name + "' is not lower_snake_case";
        if (p.width <= 0 || p.height <= 0 || p.width > 4096 || p.height > 4096)
            return "piece '" + name + "' has no sensible size";
        const int bits = static_cast<int>(p.depth);
        if (bits != 1 && bits != 8 && bits != 24)
            return "piece '" + name + "' has " + std::to_string(bits) + " bits per pixel";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<art::ArtPiece> pieces = art::registeredPieces();
    std::sort(pieces.begin(), pieces.end(),
              [](const art::ArtPiece& a, const art::ArtPiece& b) { return a.id < b.id; });
    if (const std::string problem = checkPieces(pieces); !problem.empty()) return fail(problem);

    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const art::ArtPiece& p : pieces)
            std::printf("%d %s %dx%d %d\n", p.id, p.name, p.width, p.height,
                        static_cast<int>(p.depth));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--sheet") == 0) {
        if (!art::writeContactSheet(pieces, argv[2], 3))
            return fail(std::string("cannot write ") + argv[2]);
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0)
        return fail("usage: --out DIR | --list | --sheet PNG");

    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("cannot make folder " + dir.string() + ": " + ec.message());

    std::string list = "# Drawn by the art program; <id> <TYPE> <file>\n";
    for (const art::ArtPiece& p : pieces) {
        const art::ArtImage image = art::renderPiece(p);
        if (image.pixels.empty()) return fail(std::string("cannot draw piece '") + p.name + "'");
        const std::vector<uint8_t> bytes = art::encodeBmp(image, p.depth);
        const std::string file = std::string(p.name) + ".bmp";
        if (!writeAtomically(dir / file, reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            return fail("cannot write " + (dir / file).string());
        list += std::to_string(p.id) + " BITMAP " + file + "\n";
    }
    if (!writeAtomically(dir / "resources.txt", list.data(), list.size()))
        return fail("cannot write " + (dir / "resources.txt").string());
    return 0;
}

// The font configuration library leaks a few bytes while it parses its
// configuration; under the leak checker (sanitized builds run this program at
// build time) that is not ours to report.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ART_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ART_ADDRESS_SANITIZER)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
