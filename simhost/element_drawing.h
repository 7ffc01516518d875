#pragma once
// One function per element kind the host draws; the compositor calls them
// in element-tree order (docs/elements.md says how each kind is drawn).
#include "simhost/element_paint.h"

namespace simhost {

void drawStaticImage(ElementPaint& paint, const ElementState& st);
void drawNeedle(ElementPaint& paint, const ElementState& st);
void drawSprite(ElementPaint& paint, const ElementState& st);
void drawSlider(ElementPaint& paint, const ElementState& st);
void drawMovingImage(ElementPaint& paint, const ElementState& st);
void drawIcon(ElementPaint& paint, const ElementState& st);
void drawStringField(ElementPaint& paint, const ElementState& st);

}  // namespace simhost
