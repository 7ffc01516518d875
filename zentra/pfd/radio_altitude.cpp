/*
 * Draws the radio altitude as centred text at a configured point, rounded down and hidden above a
 * height limit, over an optional widened background.
 */
#include "zentra/pfd/radio_altitude.h"

#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

std::wstring radioAltitudeText(int32_t height, int32_t limit) {
    if (height > limit) return {};
    // Heights of 1001 and up round down to 50s and lower ones to 10s: 1234 shows 1200, and 987
    // shows 980.
    const int32_t step = height >= 1001 ? 50 : 10;
    return std::to_wstring(height / step * step);
}

void drawRadioAltitude(PfdPaint& p) {
    const int32_t h = HeightAboveLastGroundInt();
    if (h > p.settings.radioAltitudeLimit) return;
    const std::wstring text = radioAltitudeText(h, p.settings.radioAltitudeLimit);
    Canvas& c = p.canvas;
    const gfx::Font* font = p.fonts.font(kFontRadioAltitude);
    const gfx::PointF at = p.settings.radioAltitudePosition;
    p.format.setAlignment(gfx::StringAlignment::Center);
    if (!p.styles.isTransparent(kStyleRadioAltitudeBackground)) {
        gfx::RectF box;
        if (c.measureString(text.c_str(), -1, font, at, &p.format, &box) == gfx::Status::Ok) {
            // The background extends a quarter of the text width past each side, so text 40 wide
            // gives a box 60 wide.
            const float margin = box.width / 4;
            c.fillRectangle(p.styles.brush(kStyleRadioAltitudeBackground), box.x - margin, box.y,
                            box.width + 2 * margin, box.height);
        }
    }
    c.drawString(text.c_str(), -1, font, at, &p.format, p.styles.brush(kStyleRadioAltitudeText));
}

}  // namespace zentra
