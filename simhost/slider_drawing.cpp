#include <cmath>

#include "simhost/element_drawing.h"

namespace simhost {

// The bitmap moved from its position by the x and y values times their scales.
void drawSlider(ElementPaint& paint, const ElementState& st) {
    const auto* s = reinterpret_cast<const host::Slider*>(st.element);
    const double dx = st.values[0] * s->scaleX, dy = st.values[1] * s->scaleY;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    platform::gfx::Matrix place;
    place.translate(float(s->header.position.x + dx), float(s->header.position.y + dy));
    paint.drawImage(paint.image(st.bitmap, s->header), place);
}

}  // namespace simhost
