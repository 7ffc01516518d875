#include "tools/art/kit/drum_strip.h"

#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"

namespace art {

void drawDrumStrip(cairo_t* cr, int width, int height, const DrumStrip& s) {
    setColour(cr, kFaceBlack);
    cairo_paint(cr);
    setColour(cr, kMarkWhite);
    useFace(cr, Face::Digit, s.digitSize);
    // One cell beyond each end too, so a drum rolling past 0 shows the next digit.
    for (int k = -1; s.windowHeight / 2 + (k - 0.5) * s.pitch < height; ++k) {
        const char digit[2] = {char('0' + ((10 - k) % 10 + 10) % 10), 0};
        drawCentredText(cr, digit, width / 2.0, s.windowHeight / 2 + k * s.pitch);
    }
}

}  // namespace art
