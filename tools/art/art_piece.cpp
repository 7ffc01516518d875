/*
 * Owns the piece list, created on its first call so static ART_PIECE registrations in any file can
 * append to it.
 */
#include "tools/art/art_piece.h"

namespace art {

std::vector<ArtPiece>& registeredPieces() {
    static std::vector<ArtPiece> pieces;
    return pieces;
}

}  // namespace art
