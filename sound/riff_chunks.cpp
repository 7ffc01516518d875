/*
 * Little-endian readers and a bounded walk over RIFF chunks. riffForm checks the outer header and
 * yields the region after the form type. findChunk scans a region's chunk headers in order,
 * checking each size against what remains before the tag or contents are used.
 */
#include "sound/riff_chunks.h"

#include <cstring>

namespace sound {

namespace {

bool tagAt(std::span<const uint8_t> bytes, size_t at, const char tag[4]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

}  // namespace

uint16_t read16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t read32(std::span<const uint8_t> b, size_t at) {
    return read16(b, at) | (static_cast<uint32_t>(read16(b, at + 2)) << 16);
}

std::optional<Chunk> riffForm(std::span<const uint8_t> bytes, const char form[4]) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF")) return std::nullopt;
    const uint32_t size = read32(bytes, 4);
    // The RIFF size counts the form type, so the contents are size - 4 bytes from offset 12; e.g.
    // size 36 in a 44-byte file passes (36 <= 44 - 8) and gives Chunk{12, 32}.
    if (size < 4 || size > bytes.size() - 8 || !tagAt(bytes, 8, form)) return std::nullopt;
    return Chunk{12, size - 4};
}

std::optional<Chunk> findChunk(std::span<const uint8_t> bytes, Chunk parent, const char id[4]) {
    const size_t end = parent.offset + parent.size;
    if (end > bytes.size()) return std::nullopt;
    size_t at = parent.offset;
    while (end - at >= 8) {
        const uint32_t size = read32(bytes, at + 4);
        const size_t contents = at + 8;
        if (size > end - contents) return std::nullopt;
        if (tagAt(bytes, at, id)) return Chunk{contents, size};
        // Chunks start on even offsets; a missing last pad byte ends the walk.
        at = contents + size + (size & 1);
        if (at > end) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sound
