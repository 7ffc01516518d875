#pragma once
// The colours of our instrument art. None is pure black: black is the
// host's transparent colour, so an opaque face must stay just above it.
#include <cairo.h>

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb kFaceBlack{0.10, 0.10, 0.11};  // matte instrument face
constexpr Rgb kBezelGrey{0.22, 0.22, 0.24};  // bezel ring and key bodies
constexpr Rgb kMarkWhite{0.94, 0.94, 0.92};  // scale marks, numbers, needles
constexpr Rgb kDimGrey{0.45, 0.45, 0.45};    // unlit lamp legends
constexpr Rgb kSky{0.16, 0.47, 0.78};        // attitude ball upper half
constexpr Rgb kGround{0.48, 0.30, 0.15};     // attitude ball lower half
constexpr Rgb kAmber{1.00, 0.69, 0.10};      // pointers, caution lamps
constexpr Rgb kLampGreen{0.20, 0.90, 0.35};  // advisory lamps
constexpr Rgb kGlass{0.05, 0.07, 0.06};      // text windows

inline void setColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

}  // namespace art
