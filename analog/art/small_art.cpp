// The indexer, the fuel flow counter and the stick and throttle pictures.
#include <cmath>

#include "analog/analog_layout.h"
#include "analog/art/art_helpers.h"
#include "tools/art/art_piece.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/drum_strip.h"
#include "tools/art/kit/shapes.h"

namespace {

using namespace analog;
using namespace analog_art;

// Colour for an indexer symbol that is off; each of the three symbols is drawn in this unless the
// picture number selects it.
constexpr art::Rgb kUnlit{0.22, 0.22, 0.23};
constexpr art::Rgb kRed{0.95, 0.20, 0.15};

// ---- AOA: upper chevron (climbing), donut (level), lower chevron (sinking).
void chevron(cairo_t* cr, double cy, bool up, art::Rgb c) {
    art::setColour(cr, c);
    // The tip sits 9 px past cy in the direction of travel and the base 5 px behind it. For
    // example, an up chevron at cy 19 runs from (5, 24) to the tip (16.5, 10) and back down to
    // (28, 24); the mitre join keeps that tip pointed.
    const double tip = up ? cy - 9 : cy + 9, base = up ? cy + 5 : cy - 5;
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_move_to(cr, 5, base);
    cairo_line_to(cr, 16.5, tip);
    cairo_line_to(cr, 28, base);
    cairo_stroke(cr);
}
// lit chooses which symbol gets its colour: 1 the green upper chevron, 0 the amber donut, 2 the
// red lower chevron. Any other value, as the background's -1, leaves all three in kUnlit. The
// whole surface is painted dark grey first, then a black rounded face inset 2 px.
void indexer(cairo_t* cr, int w, int h, int lit) {
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
    cairo_paint(cr);
    art::setColour(cr, art::kFaceBlack);
    art::roundedRectangle(cr, 2, 2, w - 4, h - 4, 4);
    cairo_fill(cr);
    // The three symbols are stacked at y 19, 42 and 65, all centred on x 16.5.
    chevron(cr, 19, true, lit == 1 ? art::kLampGreen : kUnlit);
    art::setColour(cr, lit == 0 ? art::kAmber : kUnlit);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 16.5, 42, 7.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    chevron(cr, 65, false, lit == 2 ? kRed : kUnlit);
}
// These four differ only in lit, so every picture shares the same frame, and the background is the
// indexer with nothing lit.
void aoaBackground(cairo_t* cr, int w, int h) { indexer(cr, w, h, -1); }
void aoaLevel(cairo_t* cr, int w, int h) { indexer(cr, w, h, 0); }
void aoaClimb(cairo_t* cr, int w, int h) { indexer(cr, w, h, 1); }
void aoaSink(cairo_t* cr, int w, int h) { indexer(cr, w, h, 2); }

// ---- F16FuelFlow: "FF [d]000", the digit on the drum.
void ffBackground(cairo_t* cr, int w, int h) {
    // A rounded dark plate, then a lighter frame 1 px wider than the drum mask on every side, so
    // an edge shows round the drum window.
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
    art::roundedRectangle(cr, 0.5, 0.5, w - 1, h - 1, 3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.32, 0.32, 0.34);
    cairo_rectangle(cr, kFfDrumPosition.x - 1, kFfDrumPosition.y - 1, kFfDrumMask.width + 2,
                    kFfDrumMask.height + 2);
    cairo_fill(cr);
    // The fixed "000" after the drum window makes the single drum digit read as thousands, with
    // "PPH" under it on the same centre x 35.5.
    art::setColour(cr, art::kMarkWhite);
    art::useFace(cr, art::Face::Legend, 9);
    art::drawCentredText(cr, "FF", 9.5, h / 2.0);
    art::useFace(cr, art::Face::Digit, 10);
    art::drawCentredText(cr, "000", 35.5, h / 2.0);
    art::useFace(cr, art::Face::Legend, 6);
    art::drawCentredText(cr, "PPH", 35.5, h - 3.5);
}
void ffDrum(cairo_t* cr, int w, int h) {
    // The strip's pitch and window height come from the same layout constants the drum element and
    // its mask use, so the drawn digits line up with fuelFlowCounter's y values.
    art::drawDrumStrip(cr, w, h, {kFfDrumPitch, double(kFfDrumMask.height), 11});
}
// The window mask for the drum, with corner radius 0.
void ffWindow(cairo_t* cr, int w, int h) { art::drawRoundedMask(cr, w, h, 0); }

// ---- Stick: a box of full travel round the centre mark.
constexpr double kTravel = 100 * kStickScale;
// Stick centre in background pixels: the slider's position plus the marker's mark point inside its
// bitmap. The 0.5 puts lines on pixel centres so 1 px strokes stay sharp. kTravel is full
// deflection, 100 units times kStickScale.
constexpr double kStickCx = kPositionSliderAt.x + kStickMarkerInSlider.x + 0.5;
constexpr double kStickCy = kPositionSliderAt.y + kStickMarkerInSlider.y + 0.5;

// Shared face of the stick and throttle gauges: a grey rounded plate, a black face inset 4 px, and
// the title centred 18 px from the top.
void panelFace(cairo_t* cr, int w, int h, const char* title) {
    cairo_set_source_rgb(cr, 0.22, 0.22, 0.24);
    art::roundedRectangle(cr, 1, 1, w - 2, h - 2, 8);
    cairo_fill(cr);
    art::setColour(cr, art::kFaceBlack);
    art::roundedRectangle(cr, 5, 5, w - 10, h - 10, 6);
    cairo_fill(cr);
    drawCaption(cr, title, w / 2.0, 18, 13);
}

void stickBackground(cairo_t* cr, int w, int h) {
    panelFace(cr, w, h, "STICK");
    art::setColour(cr, art::kDimGrey);
    cairo_set_line_width(cr, 1);
    // Nine lines each way at quarter steps of travel, from k = -4 at one edge of the full-travel
    // box to k = 4 at the other. Rounding before adding 0.5 keeps every 1 px line on a pixel
    // centre.
    for (int k = -4; k <= 4; ++k) {
        const double o = std::round(k * kTravel / 4) + 0.5;
        cairo_move_to(cr, kStickCx + o, kStickCy - kTravel);
        cairo_line_to(cr, kStickCx + o, kStickCy + kTravel);
        cairo_move_to(cr, kStickCx - kTravel, kStickCy + o);
        cairo_line_to(cr, kStickCx + kTravel, kStickCy + o);
    }
    // One stroke draws all eighteen grid lines.
    cairo_stroke(cr);
    art::setColour(cr, art::kMarkWhite);
    cairo_set_line_width(cr, 2);
    // The 2 px outline of full travel: a square of side 2 * kTravel centred on the stick mark.
    cairo_rectangle(cr, kStickCx - kTravel, kStickCy - kTravel, 2 * kTravel, 2 * kTravel);
    cairo_stroke(cr);
    // Each caption sits 9 or 10 px outside its side of the box.
    drawCaption(cr, "FWD", kStickCx, kStickCy - kTravel - 9, 10);
    drawCaption(cr, "AFT", kStickCx, kStickCy + kTravel + 10, 10);
    drawCaption(cr, "L", kStickCx - kTravel - 10, kStickCy, 10);
    drawCaption(cr, "R", kStickCx + kTravel + 10, kStickCy, 10);
}

// Drawn in the marker's own bitmap at the same in-slider point used for kStickCx and kStickCy.
// With a zero slider offset the ring centre therefore lands on the grid centre.
void stickMarker(cairo_t* cr, int, int) {
    const double x = kStickMarkerInSlider.x + 0.5, y = kStickMarkerInSlider.y + 0.5;
    art::setColour(cr, art::kAmber);
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 10, y);
    cairo_line_to(cr, x + 10, y);
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x, y + 10);
    cairo_stroke(cr);
}

// ---- Throttle: a track from idle (bottom) to full (top).
constexpr double kThrottleX = kPositionSliderAt.x + kThrottleMarkerInSlider.x + 0.5;
// Idle is the marker's rest point and full is 100 units away. The track rectangle's height kIdleY
// - kFullY + 12 assumes kFullY lies above kIdleY, which means a negative kThrottleScale.
constexpr double kIdleY = kPositionSliderAt.y + kThrottleMarkerInSlider.y + 0.5;
constexpr double kFullY = kIdleY + 100 * kThrottleScale;

void throttleBackground(cairo_t* cr, int w, int h) {
    panelFace(cr, w, h, "THROTTLE");
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
    // The track is 10 px wide and runs 6 px past each end.
    art::roundedRectangle(cr, kThrottleX - 5, kFullY - 6, 10, kIdleY - kFullY + 12, 4);
    cairo_fill(cr);
    art::setColour(cr, art::kMarkWhite);
    cairo_set_line_width(cr, 1.5);
    // Five tick pairs at 0, 25, 50, 75 and 100 percent, each 12 px long and set 28 to 40 px out on
    // both sides of the track.
    for (int pct = 0; pct <= 100; pct += 25) {
        const double y = std::round(kIdleY + pct * kThrottleScale) + 0.5;
        cairo_move_to(cr, kThrottleX - 40, y);
        cairo_line_to(cr, kThrottleX - 28, y);
        cairo_move_to(cr, kThrottleX + 28, y);
        cairo_line_to(cr, kThrottleX + 40, y);
    }
    cairo_stroke(cr);
    // MIL sits at 80 percent, between the 75 and 100 ticks, and AB sits at full.
    drawCaption(cr, "IDLE", kThrottleX + 64, kIdleY, 11);
    drawCaption(cr, "MIL", kThrottleX + 64, kIdleY + 80 * kThrottleScale, 11);
    drawCaption(cr, "AB", kThrottleX + 64, kFullY, 11);
}

// An amber bar 48 by 10 px centred on the marker point, which the slider moves along the track.
void throttleMarker(cairo_t* cr, int, int) {
    const double y = kThrottleMarkerInSlider.y + 0.5;
    art::setColour(cr, art::kAmber);
    art::roundedRectangle(cr, kThrottleMarkerInSlider.x - 24, y - 5, 48, 10, 3);
    cairo_fill(cr);
}

// Takes the id, size and depth from one bitmap spec, so a piece cannot drift from the layout that
// places it.
#define PIECE(bitmap, name, fn) \
    ART_PIECE((bitmap).id, name, (bitmap).width, (bitmap).height, (bitmap).depth, fn)

PIECE(kAoaBackground, "aoa_background", aoaBackground);
// The three indexer pictures take consecutive ids in the order aoaPicture numbers them: +0 level,
// +1 climb, +2 sink. They all use depth 8.
ART_PIECE(kAoaPicture.id, "aoa_level", kAoaPicture.width, kAoaPicture.height, 8, aoaLevel);
ART_PIECE(kAoaPicture.id + 1, "aoa_climb", kAoaPicture.width, kAoaPicture.height, 8, aoaClimb);
ART_PIECE(kAoaPicture.id + 2, "aoa_sink", kAoaPicture.width, kAoaPicture.height, 8, aoaSink);
PIECE(kFfCounterBackground, "ff_counter_background", ffBackground);
PIECE(kFfDrum, "ff_counter_drum", ffDrum);
PIECE(kFfDrumMask, "ff_counter_drum_mask", ffWindow);
PIECE(kStickBackground, "stick_background", stickBackground);
PIECE(kStickMarker, "stick_marker", stickMarker);
PIECE(kThrottleBackground, "throttle_background", throttleBackground);
PIECE(kThrottleMarker, "throttle_marker", throttleMarker);

}  // namespace
