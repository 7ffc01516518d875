#pragma once
// Guarded toggle switches, on or off, filling their picture: a plate with
// the two position labels, a guard rail either side and a chrome lever up
// (on) or down (off) from its nut.
#include <cairo.h>

namespace art {

struct ToggleSwitch {
    bool on = false;
    const char* onLabel = "ON";  // above the nut
    const char* offLabel = "OFF";
    bool guardStripes = true;  // yellow and black stripes on the guard rails
};

void drawGuardedToggle(cairo_t* cr, int width, int height, const ToggleSwitch& sw);

}  // namespace art
