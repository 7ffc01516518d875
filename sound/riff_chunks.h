#pragma once
// Chunks of a RIFF file in memory, every size checked against the bytes
// there are: a chunk that runs past its parent is an error, never a read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sound {

struct Chunk {
    size_t offset = 0;  // of the chunk's contents
    uint32_t size = 0;
};

// The RIFF container's contents after its form type, when the bytes are a
// RIFF of that form whose size fits in them.
std::optional<Chunk> riffForm(std::span<const uint8_t> bytes, const char form[4]);

// The first chunk with this id among the chunks of `parent`; none when it is
// missing or a chunk on the way is cut short.
std::optional<Chunk> findChunk(std::span<const uint8_t> bytes, Chunk parent, const char id[4]);

uint16_t read16(std::span<const uint8_t> bytes, size_t at);
uint32_t read32(std::span<const uint8_t> bytes, size_t at);

}  // namespace sound
