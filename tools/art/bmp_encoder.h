#pragma once
// Windows bitmap files of drawn pieces: bottom-up, uncompressed, with a
// palette at 1 and 8 bits. The same image gives the same bytes every time.
#include <cstdint>
#include <vector>

#include "tools/art/art_image.h"
#include "tools/art/art_piece.h"

namespace art {

// At 1 bit a pixel is white when its luminance is at least half, else black.
std::vector<uint8_t> encodeBmp(const ArtImage& image, BitDepth depth);

// The image as the bitmap file holds it: thresholded or through its palette.
ArtImage storedImage(const ArtImage& image, BitDepth depth);

}  // namespace art
