#include <cmath>

#include "simhost/element_drawing.h"

namespace simhost {

// Picture n (bitmap id + n) for the whole part of value x scale + offset;
// a picture number outside the icon's pictures draws nothing.
void drawIcon(ElementPaint& paint, const ElementState& st) {
    const auto* icon = reinterpret_cast<const host::Icon*>(st.element);
    const double n = std::trunc(st.values[0]) * icon->scale + icon->offset;
    if (!(n >= 0) || n >= static_cast<double>(st.pictures.size())) return;
    platform::gfx::Matrix place;
    place.translate(float(icon->header.position.x), float(icon->header.position.y));
    paint.drawImage(paint.image(st.pictures[static_cast<size_t>(n)], icon->header), place);
}

}  // namespace simhost
