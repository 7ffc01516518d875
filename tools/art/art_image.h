#pragma once
// A drawn piece as plain pixels, before it becomes a bitmap file.
#include <cstdint>
#include <vector>

#include "tools/art/art_piece.h"

namespace art {

struct ArtImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top-down, as if over black
};

// Runs the piece's drawing on an opaque black surface of its size. An empty
// image when the size is not positive or Cairo fails.
ArtImage renderPiece(const ArtPiece& piece);

}  // namespace art
