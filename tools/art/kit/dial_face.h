#pragma once
// Dial faces whose scale follows a needle table: a major mark and a number
// at each table point, minor marks between them where the host's needle
// would point, so the needle and the face cannot disagree.
#include <cairo.h>

#include <vector>

namespace art {

struct DialPoint {
    double x = 0, y = 0;  // in the face bitmap's pixels
    double value = 0;
};

struct DialFace {
    double pivotX = 0, pivotY = 0;             // the needle's pivot, in the face bitmap
    std::vector<DialPoint> table;              // the needle table, values rising
    double faceRadius = 0;                     // matte face disc; 0: none
    double minorStep = 0;                      // value step of minor marks; 0: none
    double majorLength = 10, minorLength = 5;  // radial, centred on the point's radius
    double majorWidth = 2.5, minorWidth = 1.2;
    double labelInset = 10;  // number centre this far inside the major marks
    double labelSize = 13;
    double labelScale = 1;  // the number shown is value x labelScale
};

// Direction (degrees clockwise from up, seen from the pivot) at which a
// needle through the table shows the value: the directions of the two
// neighbouring points interpolated by value the short way round; clamped
// to the first and last points.
double dialDirection(const DialFace& face, double value);

// Distance from the pivot at that value, interpolated the same way.
double dialRadius(const DialFace& face, double value);

void drawDialFace(cairo_t* cr, const DialFace& face);

}  // namespace art
