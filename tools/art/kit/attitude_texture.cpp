/*
 * Paints the sky above centreY and the ground below it, a 2 px horizon line, then pitch marks
 * every 2.5 degrees up and down. Mark k lies 2.5k degrees from the horizon. Every fourth mark (10
 * degrees) is long, 2 px thick and labelled on both sides with its absolute value. Every second
 * mark is short, and the remaining ones are tiny and drawn only when widely enough spaced.
 */
#include "tools/art/kit/attitude_texture.h"

#include <cmath>
#include <cstdio>

#include "tools/art/kit/art_text.h"
#include "tools/art/kit/cockpit_colours.h"

namespace art {

void drawAttitudeTexture(cairo_t* cr, int width, int height, const AttitudeTexture& t) {
    setColour(cr, kSky);
    cairo_rectangle(cr, 0, 0, width, t.centreY);
    cairo_fill(cr);
    setColour(cr, kGround);
    cairo_rectangle(cr, 0, t.centreY, width, height - t.centreY);
    cairo_fill(cr);

    setColour(cr, kMarkWhite);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, t.centreY);
    cairo_line_to(cr, width, t.centreY);
    cairo_stroke(cr);

    useFace(cr, Face::Numeral, t.labelSize);
    // At the default 2 px per degree the 2.5-degree marks lie 5 px apart, so the tiny marks are
    // drawn.
    const bool tiny = 2.5 * t.pixelsPerDegree >= 4;
    // Covers the whole height measured from either end: a height of 200 at 2 px per degree gives
    // 40 steps each way.
    const int steps = static_cast<int>(std::ceil(height / (2.5 * t.pixelsPerDegree)));
    for (int k = -steps; k <= steps; ++k) {
        if (k == 0) continue;
        const double degrees = 2.5 * k;
        // Whole-pixel rows centred on the mark keep 1 px lines sharp.
        const double y = std::round(t.centreY - degrees * t.pixelsPerDegree) + 0.5;
        if (y < 0 || y > height) continue;
        double w = t.tinyMark;
        if (k % 4 == 0) {
            w = t.longMark;
        } else if (k % 2 == 0) {
            w = t.shortMark;
        } else if (!tiny) {
            continue;
        }
        cairo_set_line_width(cr, k % 4 == 0 ? 2 : 1);
        // The 2 px marks move up half a pixel so that their width covers exactly two whole rows.
        cairo_move_to(cr, t.centreX - w / 2, y - (k % 4 == 0 ? 0.5 : 0));
        cairo_line_to(cr, t.centreX + w / 2, y - (k % 4 == 0 ? 0.5 : 0));
        cairo_stroke(cr);
        if (k % 4 == 0) {
            char label[16];
            std::snprintf(label, sizeof label, "%d", static_cast<int>(std::abs(degrees)));
            const double gap = t.labelSize * 0.9;
            drawCentredText(cr, label, t.centreX - w / 2 - gap, y - 0.5);
            drawCentredText(cr, label, t.centreX + w / 2 + gap, y - 0.5);
        }
    }
}

}  // namespace art
