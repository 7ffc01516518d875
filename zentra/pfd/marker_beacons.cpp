/*
 * Draws one marker beacon letter at the configured OMI position. When no beacon is lit it draws
 * nothing, and it takes no other state beyond the paint bundle it is given.
 */
#include "zentra/pfd/marker_beacons.h"

#include "zentra/pfd/pfd_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

void drawMarkerBeacons(PfdPaint& p) {
    const wchar_t* text = nullptr;
    int slot = 0;
    // The tests run outer, then middle, then inner, so when several markers report at once only
    // the first of them in that order is shown.
    if (OuterMarker()) {
        text = L" O ";
        slot = kStyleOmiOuter;
    } else if (MiddleMarker()) {
        text = L" M ";
        slot = kStyleOmiMiddle;
    } else if (InnerMarker()) {
        text = L" I ";
        slot = kStyleOmiInner;
    } else {
        return;
    }
    Canvas& c = p.canvas;
    const gfx::Font* font = p.fonts.font(kFontOmi);
    const gfx::PointF at = p.settings.annunciators.omiPosition;
    // Centred on its position whatever the element before left in the shared format.
    p.format.setAlignment(gfx::StringAlignment::Center);
    p.format.setLineAlignment(gfx::StringAlignment::Center);
    // The box is measured with the same text, font, point and format that the string is drawn
    // with, so it covers the letter and its padding spaces. If measuring fails, the box is skipped
    // but the letter is still drawn.
    if (!p.styles.isTransparent(kStyleOmiBackground)) {
        gfx::RectF box;
        if (c.measureString(text, -1, font, at, &p.format, &box) == gfx::Status::Ok) {
            c.fillRectangle(p.styles.brush(kStyleOmiBackground), box.x, box.y, box.width,
                            box.height);
        }
    }
    c.drawString(text, -1, font, at, &p.format, p.styles.brush(slot));
}

}  // namespace zentra
