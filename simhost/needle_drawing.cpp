#include "simhost/element_drawing.h"

namespace simhost {

// The bitmap turned about its pivot, the pivot at the element's position.
void drawNeedle(ElementPaint& paint, const ElementState& st) {
    const auto* n = reinterpret_cast<const host::Needle*>(st.element);
    platform::gfx::Matrix place;
    place.translate(float(n->header.position.x), float(n->header.position.y));
    place.rotate(float(st.angle));
    place.translate(float(-n->pivot.x), float(-n->pivot.y));
    paint.drawImage(paint.image(st.bitmap, n->header), place);
}

}  // namespace simhost
