#pragma once
// Fonts and text placement of the art: Debian's DejaVu faces, hinted the
// same way on every run so the bitmaps come out byte for byte alike.
#include <cairo.h>

namespace art {

enum class Face {
    Legend,   // condensed bold sans: key legends, labels
    Numeral,  // bold sans: dial numbers
    Digit,    // bold mono: drum digits, all the same width
};

// Grey antialiasing, slight hinting, unhinted metrics.
void applyTextOptions(cairo_t* cr);

void useFace(cairo_t* cr, Face face, double pixelSize);

// Selects the face at the largest size up to maxSize at which the text's
// ink fits the width (down to 5 px).
void useFittingFace(cairo_t* cr, Face face, const char* text, double maxSize, double width);

// Draws text (current face and source) with its ink box centred on (cx, cy).
void drawCentredText(cairo_t* cr, const char* text, double cx, double cy);

// The width of the text's ink in the current face.
double textInkWidth(cairo_t* cr, const char* text);

}  // namespace art
