#pragma once
// The art pieces of one art program: small drawing functions registered by
// resource id and name with ART_PIECE, drawn by art_main at their exact size
// and written as bitmaps of their bit depth.
#include <cairo.h>

#include <vector>

namespace art {

// 1: black and white (luminance threshold); 8: 256-colour palette; 24: RGB.
enum class BitDepth { One = 1, Eight = 8, TwentyFour = 24 };

// Draws into a context whose surface is width x height pixels, cleared to
// opaque black; one unit is one pixel, y down.
using DrawFunction = void (*)(cairo_t* cr, int width, int height);

struct ArtPiece {
    int id = 0;
    const char* name = "";  // file name stem: lower_snake_case
    int width = 0;
    int height = 0;
    BitDepth depth = BitDepth::TwentyFour;
    DrawFunction draw = nullptr;
};

// Pieces in registration order; the program sorts them by id.
std::vector<ArtPiece>& registeredPieces();

struct PieceRegistration {
    explicit PieceRegistration(const ArtPiece& piece) { registeredPieces().push_back(piece); }
};

}  // namespace art

#define ART_CONCAT_INNER(a, b) a##b
#define ART_CONCAT(a, b) ART_CONCAT_INNER(a, b)
// ART_PIECE(id, name, width, height, bits per pixel, function)
#define ART_PIECE(id, name, width, height, bits, fn)                                      \
    static const ::art::PieceRegistration ART_CONCAT(artPiece, __LINE__)(::art::ArtPiece{ \
        (id), (name), (width), (height), static_cast<::art::BitDepth>(bits), (fn)})
