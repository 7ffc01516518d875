#include <cmath>

#include "simhost/element_drawing.h"

namespace simhost {

// A window onto the texture: seen through the mask (id + 1) placed at the
// element's position, with the texture point (its middle + the x and y
// values times their scales, in texture pixels) at the texture centre, the
// view turned clockwise by the rotation value times its scale (degrees), and
// the texture drawn at texture scale.
void drawSprite(ElementPaint& paint, const ElementState& st) {
    const auto* s = reinterpret_cast<const host::Sprite*>(st.element);
    const platform::gfx::Bitmap* texture = paint.image(st.bitmap, s->header);
    if (!texture || !st.mask) return;
    const double dx = st.values[0] * s->scaleX, dy = st.values[1] * s->scaleY;
    const double turn = st.values[2] * s->scaleAngle;
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(turn)) return;
    platform::gfx::Matrix place;
    place.translate(float(s->texture.x), float(s->texture.y));
    place.rotate(float(-turn));
    place.scale(float(s->textureScaleX), float(s->textureScaleY));
    place.translate(float(-dx - texture->width() / 2.0), float(-dy - texture->height() / 2.0));
    paint.drawImageThroughMask(*st.mask, s->header.position, *texture, place);
}

}  // namespace simhost
