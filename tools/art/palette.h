#pragma once
// The 256-colour palette of an 8-bit piece.
#include <cstdint>
#include <vector>

namespace art {

struct IndexedPixels {
    std::vector<uint32_t> palette;  // 0x00RRGGBB; entry 0 is black
    std::vector<uint8_t> indices;   // one per pixel
};

// Pieces with at most 256 colours keep them exactly; others get a median-cut
// palette. Black is the transparent colour of the host, so it keeps its own
// entry 0 and is the only colour that maps to it: no dark shade turns
// see-through and no transparent pixel turns grey.
IndexedPixels quantize(const std::vector<uint32_t>& pixels);

}  // namespace art
