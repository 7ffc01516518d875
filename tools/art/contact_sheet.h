#pragma once
// A PNG of every piece of an art program as its bitmap holds it, enlarged
// with square pixels on a grey panel and captioned: for reviewing the art
// and for the documentation.
#include <string>
#include <vector>

#include "tools/art/art_piece.h"

namespace art {

// False when the file cannot be written.
bool writeContactSheet(const std::vector<ArtPiece>& pieces, const std::string& pngPath, int scale);

}  // namespace art
