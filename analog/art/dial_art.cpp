// Airspeed with its Mach ring, altimeter with drums and setting window, fuel
// flow and RPM: faces whose marks lie where the needle tables point.
#include <cmath>
#include <cstdio>

#include "analog/analog_layout.h"
#include "analog/art/art_helpers.h"
#include "tools/art/art_piece.h"
#include "tools/art/kit/art_text.h"
#include "tools/art/kit/drum_strip.h"
#include "tools/art/kit/lamp.h"
#include "tools/art/kit/shapes.h"

namespace {

using namespace analog;
using namespace analog_art;

// %g drops trailing zeros: 12 prints as "12", 0.5 as "0.5".
void number(cairo_t* cr, const art::DialFace& f, double v, double inset, double size) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", v);
    drawDialNumber(cr, f, v, text, inset, size);
}

// ---- ASI
const art::DialFace kAirspeedDial = dialOf(kAsiPivot, kAirspeedTable, kAirspeedTableCount);

void asiBackground(cairo_t* cr, int, int) {
    drawCase(cr, kAsiPivot.x + 0.5, kAsiPivot.y + 0.5, kAsiCaseRadius);
    // Minor marks every 10 knots from 40 up to 300, major marks every 50 across the whole 0 to 800
    // scale; numbers sit 21 pixels inside the table radius.
    drawMarks(cr, kAirspeedDial, 40, 300, 10, 7, 1.3);
    drawMarks(cr, kAirspeedDial, 0, 800, 50, 14, 2.6);
    for (double v : {100, 150, 200, 250, 300, 400, 500, 600, 700, 800})
        number(cr, kAirspeedDial, v, 21, 15);
    drawCaption(cr, "KNOTS", kAsiPivot.x + 0.5, kAsiPivot.y + 130, 11);
}

// The ring carries each Mach of its table where the airspeed needle points
// at that row's airspeed; it turns under the needle.
void machRing(cairo_t* cr, int, int) {
    const double cx = kMachRingPivot.x + 0.5, cy = kMachRingPivot.y + 0.5;
    art::setColour(cr, {0.17, 0.17, 0.19});
    cairo_arc(cr, cx, cy, 83, 0, 2 * M_PI);
    cairo_fill(cr);
    art::setColour(cr, art::kMarkWhite);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, cx, cy, 82, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The copy keeps the airspeed table's values and directions but moves the pivot to the ring
    // centre and each point onto a 78-pixel circle. Example: the 0-knot point (146.5, 38.5) lies
    // 116 pixels straight above the ASI pivot, so it becomes (cx, cy - 78).
    art::DialFace ring = kAirspeedDial;
    ring.pivotX = cx, ring.pivotY = cy;
    for (auto& p : ring.table) {  // same directions, on the ring's edge
        const double dx = p.x - kAirspeedDial.pivotX, dy = p.y - kAirspeedDial.pivotY;
        const double r = std::hypot(dx, dy);
        p.x = cx + dx / r * 78, p.y = cy + dy / r * 78;
    }
    for (const MachRow& row : kMachTable) {
        // Each remaining row gets one mark (from equals to) in its airspeed's direction and its
        // Mach 16 pixels inside.
        if (row.mach == 0) continue;
        drawMarks(cr, ring, row.ias, row.ias, 1, 8, 2);
        char text[16];
        std::snprintf(text, sizeof text, "%g", row.mach);
        // ".25" rather than "0.25", as Mach rings read.
        drawDialNumber(cr, ring, row.ias, row.mach < 1 ? text + 1 : text, 16, 10);
    }
    drawCaption(cr, "MACH", cx, cy + 34, 10);
}

void asiNeedle(cairo_t* cr, int, int) { drawPointer(cr, kAsiNeedlePivot, 118, 30, 10, true); }

// ---- Altimeter
const art::DialFace kAltimeterDial = dialOf(kAltimeterPivot, kAltimeterTable, kAltimeterTableCount);

void altimeterBackground(cairo_t* cr, int, int) {
    const double cx = kAltimeterPivot.x + 0.5, cy = kAltimeterPivot.y + 0.5;
    drawCase(cr, cx, cy, kAltimeterCaseRadius);
    // Fine marks every 0.2 hundreds (20 feet); major marks and numbers stop at 9 because 10 lies
    // on the 0 mark. The negative inset puts numbers 16 pixels outside the table radius.
    drawMarks(cr, kAltimeterDial, 0, 9.8, 0.2, 7, 1.3);
    drawMarks(cr, kAltimeterDial, 0, 9, 1, 14, 3);
    for (int v = 0; v <= 9; ++v) number(cr, kAltimeterDial, v, -16, 19);
    // Drum window: a bevelled recess round the mask.
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
    // A 3-pixel margin round the drum mask.
    art::roundedRectangle(cr, kDrumPosition.x - 3, kDrumPosition.y - 3, kDrumMask.width + 6,
                          kDrumMask.height + 6, 4);
    cairo_fill(cr);
    // Baro window under the text field (the field draws no background).
    cairo_save(cr);
    cairo_translate(cr, kBaroBox.x - 3, kBaroBox.y - 3);
    art::drawTextWindow(cr, kBaroBox.w + 6, kBaroBox.h + 6);
    cairo_restore(cr);
    drawCaption(cr, "IN HG", kBaroBox.x + kBaroBox.w / 2.0, kBaroBox.y + kBaroBox.h + 10, 10);
    drawCaption(cr, "ALT", cx, cy - 60, 14);
    drawCaption(cr, "FEET", cx + 44, kDrumPosition.y + 19, 10);
    // Setting knob over the two mouse areas: down on the left, up on the right.
    const double kx = kBaroUpArea.x + 0.5, ky = kBaroDownArea.y + kBaroDownArea.h / 2.0;
    cairo_set_source_rgb(cr, 0.28, 0.28, 0.30);
    cairo_arc(cr, kx, ky, 30, 0, 2 * M_PI);
    cairo_fill(cr);
    art::setColour(cr, art::kFaceBlack);
    cairo_arc(cr, kx, ky, 25, 0, 2 * M_PI);
    cairo_fill(cr);
    drawCaption(cr, "-", kx - 12, ky, 18);
    drawCaption(cr, "+", kx + 12, ky, 18);
}

void altimeterNeedle(cairo_t* cr, int, int) {
    drawPointer(cr, kAltimeterNeedlePivot, 104, 40, 12, true);
}

void drumStrip(cairo_t* cr, int w, int h) {
    // Strip height is 10 cells of 32 pixels plus one 38-pixel window, as kDrumStrip declares.
    art::drawDrumStrip(cr, w, h, {double(kDrumPitch), double(kDrumWindowHeight), 28});
}
void drumWindow(cairo_t* cr, int w, int h) { art::drawRoundedMask(cr, w, h, 3); }

// ---- Fuel Flow 1
const art::DialFace kFuelFlowDial = dialOf(kFuelFlowPivot, kFuelFlowTable, kFuelFlowTableCount);

void fuelFlowBackground(cairo_t* cr, int, int) {
    const double cx = kFuelFlowPivot.x + 0.5, cy = kFuelFlowPivot.y + 0.5;
    drawCase(cr, cx, cy, kFuelFlowCaseRadius);
    // The table goes from 4 straight to 12, so marks change to every 1 from 5 to 11 on that
    // compressed stretch; major marks and numbers only at 0 to 4, 8 and 12.
    drawMarks(cr, kFuelFlowDial, 0, 4, 0.5, 7, 1.3);
    drawMarks(cr, kFuelFlowDial, 5, 11, 1, 7, 1.3);
    for (double v : {0, 1, 2, 3, 4, 8, 12}) drawMarks(cr, kFuelFlowDial, v, v, 1, 14, 3);
    for (double v : {0, 1, 2, 3, 4, 8, 12}) number(cr, kFuelFlowDial, v, 22, 16);
    drawCaption(cr, "FUEL FLOW", cx, cy + 40, 13);
    drawCaption(cr, "PPH x 1000", cx, cy + 56, 10);
}

// Shared by fuel flow and RPM, whose needle bitmaps have the same size and pivot (0, 6); tail 0
// leaves nothing behind the pivot.
void longNeedle(cairo_t* cr, int, int) { drawPointer(cr, kLongNeedlePivot, 116, 0, 9, true); }

// ---- RPM1
const art::DialFace kRpmDial = dialOf(kRpmPivot, kRpmTable, kRpmTableCount);
const art::DialFace kSmallRpmDial = dialOf(kSmallRpmPivot, kSmallRpmTable, kSmallRpmTableCount);

void rpmBackground(cairo_t* cr, int, int) {
    const double cx = kRpmPivot.x + 0.5, cy = kRpmPivot.y + 0.5;
    drawCase(cr, cx, cy, kRpmCaseRadius);
    drawMarks(cr, kRpmDial, 0, 100, 2, 7, 1.3);
    drawMarks(cr, kRpmDial, 0, 100, 10, 14, 3);
    for (int v = 0; v <= 100; v += 10) number(cr, kRpmDial, v, 22, 15);
    // The units dial.
    const double sx = kSmallRpmPivot.x + 0.5, sy = kSmallRpmPivot.y + 0.5;
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
    cairo_arc(cr, sx, sy, 38, 0, 2 * M_PI);
    cairo_fill(cr);
    art::setColour(cr, art::kFaceBlack);
    cairo_arc(cr, sx, sy, 36.5, 0, 2 * M_PI);
    cairo_fill(cr);
    drawMarks(cr, kSmallRpmDial, 0, 9, 1, 6, 1.5);
    for (int v = 0; v <= 9; ++v) number(cr, kSmallRpmDial, v, 12, 9);
    drawCaption(cr, "RPM", cx, cy + 44, 14);
    drawCaption(cr, "% N1", cx, cy + 60, 10);
}

void smallRpmNeedle(cairo_t* cr, int, int) {
    drawPointer(cr, kSmallRpmNeedlePivot, 26, 7, 6, true);
}

// The same registration macro as the attitude art: each piece gets its layout spec's id, size and
// depth.
#define PIECE(bitmap, name, fn) \
    ART_PIECE((bitmap).id, name, (bitmap).width, (bitmap).height, (bitmap).depth, fn)

PIECE(kAsiBackground, "asi_background", asiBackground);
PIECE(kMachRing, "asi_mach_ring", machRing);
PIECE(kAsiNeedle, "asi_needle", asiNeedle);
PIECE(kAltimeterBackground, "altimeter_background", altimeterBackground);
PIECE(kAltimeterNeedle, "altimeter_needle", altimeterNeedle);
PIECE(kDrumStrip, "altimeter_drum", drumStrip);
PIECE(kDrumMask, "altimeter_drum_mask", drumWindow);
PIECE(kFuelFlowBackground, "fuel_flow_background", fuelFlowBackground);
PIECE(kFuelFlowNeedle, "fuel_flow_needle", longNeedle);
PIECE(kRpmBackground, "rpm_background", rpmBackground);
PIECE(kRpmNeedle, "rpm_needle", longNeedle);
PIECE(kSmallRpmNeedle, "rpm_units_needle", smallRpmNeedle);

}  // namespace
