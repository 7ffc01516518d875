// Examples of the art kit's shared pieces, for the preview picture in
// docs/art.md (kit_preview_art --sheet docs/pictures/art-kit.png).
#include <cmath>

#include "tools/art/art_piece.h"
#include "tools/art/kit/dial_face.h"
#include "tools/art/kit/drum_strip.h"
#include "tools/art/kit/key_cap.h"
#include "tools/art/kit/lamp.h"
#include "tools/art/kit/needle.h"
#include "tools/art/kit/toggle_switch.h"

namespace {

// A keypad: caps laid out on a plate, each in the box its mouse area would have.
void drawKeypad(cairo_t* cr, int w, int h) {
    // The whole picture is filled first so the gaps between caps show bezel grey.
    art::setColour(cr, art::kBezelGrey);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const art::KeyCap caps[] = {{"MODE", "1"}, {"SEL", "2"}, {"", "3"}, {"CLR", ""},
                                {"ALT", "4"},  {"HDG", "5"}, {"", "6"}, {"ENTR", ""}};
    // Four columns in two rows on a 38 by 37 pitch from a 3-pixel margin: the last cap ends at 117
    // + 32 = 149 across and 40 + 32 = 72 down, inside 155 by 77.
    for (int i = 0; i < 8; ++i)
        art::drawKeyCap(cr, 3 + (i % 4) * 38, 3 + (i / 4) * 37, 32, 32, caps[i]);
}

// A dial face for an uneven engine scale, 0 to 100 percent, with its needle.
art::DialFace rpmFace() {
    art::DialFace face;
    face.pivotX = face.pivotY = 70;
    const double directions[] = {-150, -90, -30, 30, 90, 150};
    const double values[] = {0, 40, 60, 80, 90, 100};
    for (int i = 0; i < 6; ++i) {
        const double a = directions[i] * M_PI / 180;
        // Angles count clockwise from straight up (x by sine, y by minus cosine) on radius 56
        // round the pivot at 70,70. The values are uneven: 0 to 40 spans the same 60 degrees as 90
        // to 100.
        face.table.push_back({70 + 56 * std::sin(a), 70 - 56 * std::cos(a), values[i]});
    }
    face.faceRadius = 69;
    face.minorStep = 5;
    face.labelSize = 12;
    face.labelScale = 0.1;
    return face;
}

void drawRpm(cairo_t* cr, int, int) {
    art::drawDialFace(cr, rpmFace());
    art::NeedleShape n;
    n.pivotX = n.pivotY = 70;
    n.tipLength = 50;
    n.width = 7;
    cairo_save(cr);
    // Turns the needle about the pivot: the pivot moves to the origin, the context rotates by the
    // face's direction for 72 converted from degrees, then moves back.
    cairo_translate(cr, 70, 70);
    cairo_rotate(cr, art::dialDirection(rpmFace(), 72) * M_PI / 180);
    cairo_translate(cr, -70, -70);
    art::drawNeedle(cr, n);
    cairo_restore(cr);
}

void drawDrum(cairo_t* cr, int w, int h) { art::drawDrumStrip(cr, w, h, {15, 16, 13}); }
// Only `on` is given; the labels and the striped guard keep their defaults.
void drawOff(cairo_t* cr, int w, int h) { art::drawGuardedToggle(cr, w, h, {false}); }
void drawOn(cairo_t* cr, int w, int h) { art::drawGuardedToggle(cr, w, h, {true}); }
void drawSmallOn(cairo_t* cr, int w, int h) {
    // The small style has the same labels but no guard stripes.
    art::drawGuardedToggle(cr, w, h, {true, "ON", "OFF", false});
}
void drawMaster(cairo_t* cr, int w, int h) {
    art::drawLamp(cr, w, h, {"MASTER", true, art::kAmber});
}

// Each piece gives its name and size and is drawn by its function; the rpm dial's 140 square
// matches its pivot at 70,70.
ART_PIECE(1, "keypad", 155, 77, 24, drawKeypad);
ART_PIECE(2, "rpm_dial", 140, 140, 8, drawRpm);
ART_PIECE(3, "drum_strip", 14, 166, 24, drawDrum);
ART_PIECE(4, "toggle_off", 27, 47, 24, drawOff);
ART_PIECE(5, "toggle_on", 27, 47, 24, drawOn);
ART_PIECE(6, "toggle_small_on", 30, 34, 8, drawSmallOn);
ART_PIECE(7, "master_lamp", 48, 40, 24, drawMaster);

}  // namespace
