#pragma once
// Drawing shared by the analog instruments' art: dial scales from a needle
// table, instrument cases, needles, attitude balls and the fixed aircraft
// symbol that the ball masks leave uncovered.
#include <cairo.h>

#include "analog/analog_layout.h"
#include "tools/art/kit/cockpit_colours.h"
#include "tools/art/kit/dial_face.h"

namespace analog_art {

// The dial of a needle table whose points are in the same pixels as the
// bitmap drawn (a background at the gauge's top-left).
art::DialFace dialOf(host::Point pivot, const host::NeedlePoint* table, int count);

// Radial marks from `from` to `to` every `step`, centred on the table's
// radius at each value (plus `shift` outward).
void drawMarks(cairo_t* cr, const art::DialFace& face, double from, double to, double step,
               double length, double width, double shift = 0);

// A number at `value`, `inset` pixels inside the table's radius (negative:
// outside).
void drawDialNumber(cairo_t* cr, const art::DialFace& face, double value, const char* text,
                    double inset, double size);

// A round case: bevelled bezel ring and matte face.
void drawCase(cairo_t* cr, double cx, double cy, double radius);

// Small caption text centred at (cx, cy).
void drawCaption(cairo_t* cr, const char* text, double cx, double cy, double size);

// A needle pointing right from its pivot (for tables) or up (no table).
void drawPointer(cairo_t* cr, host::Point pivot, double tip, double tail, double width, bool right,
                 art::Rgb colour = art::kMarkWhite);

// Sky above and ground below y = splitY inside an ellipse round (cx, cy),
// for under a ball window: where the moved texture leaves the window, the
// colours go on.
void drawBallUnderlay(cairo_t* cr, double cx, double cy, double rx, double ry, double splitY,
                      art::Rgb sky, art::Rgb ground);

// The fixed aircraft symbol centred at (cx, cy): two wing bars and a dot.
// `grow` widens it (the mask's cut-out is a little larger than the symbol).
void aircraftSymbolPath(cairo_t* cr, double cx, double cy, double span, double grow = 0);

// A bank scale: marks at 0, 10, 20, 30, 45 and 60 degrees either side.
void drawBankScale(cairo_t* cr, double cx, double cy, double inner, double outer);

// A bank pointer: a triangle pointing up from `inner` to `outer` above the pivot.
void drawBankPointer(cairo_t* cr, host::Point pivot, double inner, double outer, double width);

struct Ball {
    double horizonX, horizonY;  // texture pixels
    art::Rgb sky, ground;
    double longMark, shortMark;  // 10 and 5 degree marks, texture pixels wide
    int labelEvery;              // degrees between numbers
    double labelSize;            // texture pixels
};

// The attitude texture: marks every 5 degrees kPitchPixelsPerDegree apart.
void drawBall(cairo_t* cr, int width, int height, const Ball& ball);

// A mask: white inside an ellipse filling the bitmap, black outside, with
// the aircraft symbol at (sx, sy) cut out.
void drawBallMask(cairo_t* cr, int width, int height, double sx, double sy, double span);

}  // namespace analog_art
