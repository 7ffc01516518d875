#pragma once
// Attitude-ball textures: sky above, ground below the horizon through the
// centre, and a pitch ladder whose marks lie pixelsPerDegree apart per
// degree, so a sprite moved by pitch x pixelsPerDegree lines them up.
#include <cairo.h>

namespace art {

struct AttitudeTexture {
    double centreX = 0, centreY = 0;  // the horizon at 0 degrees, in the texture
    double pixelsPerDegree = 2;
    double labelSize = 10;
    double longMark = 40;   // width of the 10 degree marks
    double shortMark = 20;  // 5 degree marks
    double tinyMark = 8;    // 2.5 degree marks, drawn when they lie 4 px or more apart
};

void drawAttitudeTexture(cairo_t* cr, int width, int height, const AttitudeTexture& texture);

}  // namespace art
