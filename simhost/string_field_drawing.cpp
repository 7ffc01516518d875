#include <algorithm>
#include <string>

#include "platform/gfx/brush.h"
#include "platform/gfx/font.h"
#include "platform/gfx/string_format.h"
#include "simhost/element_drawing.h"
#include "simhost/font_mapping.h"
#include "simhost/panel_lighting.h"

namespace simhost {
namespace {

namespace gfx = platform::gfx;

// 0x00BBGGRR, darkened by `brightness`, as opaque ARGB.
gfx::Argb colourOf(uint32_t bgr, double brightness) {
    auto ch = [&](int shift) {
        return static_cast<uint8_t>(((bgr >> shift) & 255) * brightness + 0.5);
    };
    return gfx::makeArgb(255, ch(0), ch(8), ch(16));
}

// Narrow text as the modules write it, one byte a character (Latin-1).
std::wstring widen(const std::string& text) {
    std::wstring out;
    for (unsigned char c : text) out += static_cast<wchar_t>(c);
    return out;
}

}  // namespace

// The callback's text, cut to the field's character count, centred in the
// box (or from its left edge, as the field asks) on its background colour; a black background of a
// field that asks for transparency is not drawn. The font's em size fills 3/4 of the box height,
// less when the character count of '0's would not fit the box's width.
void drawStringField(ElementPaint& paint, const ElementState& st) {
    const auto* f = reinterpret_cast<const host::StringField*>(st.element);
    const host::Box& box = f->box;
    if (box.w <= 0 || box.h <= 0) return;
    const double brightness = elementBrightness(f->header.imageFlags, paint.lighting());
    gfx::Graphics& g = paint.graphics();
    g.setTransform(paint.gaugeTransform());
    const gfx::RectF rect{float(box.x), float(box.y), float(box.w), float(box.h)};
    const bool seeThrough =
        (f->header.imageFlags & host::kImageUseTransparency) && (f->backColor & 0xFFFFFFu) == 0;
    if (!seeThrough) {
        gfx::SolidBrush back(colourOf(f->backColor, brightness));
        g.fillRectangle(&back, rect);
    }
    std::string text = st.text;
    if (f->charCount > 0 && text.size() > static_cast<size_t>(f->charCount)) {
        text.resize(static_cast<size_t>(f->charCount));
    }
    if (text.empty()) return;

    const gfx::FontFamily& family = fontFamilyFor(f->fontName);
    const int style = f->fontWeight >= 600 ? gfx::FontStyleBold : gfx::FontStyleRegular;
    float size = box.h * 0.75f;
    gfx::StringFormat centred;
    centred.setAlignment(gfx::StringAlignment::Center);
    centred.setLineAlignment(gfx::StringAlignment::Center);
    gfx::StringFormat placed;
    placed.setAlignment(f->align == host::TextAlign::Left ? gfx::StringAlignment::Near
                                                          : gfx::StringAlignment::Center);
    placed.setLineAlignment(gfx::StringAlignment::Center);
    if (f->charCount > 0) {
        const std::wstring zeros(static_cast<size_t>(f->charCount), L'0');
        gfx::RectF need;
        const gfx::Font probe(family, size, style, gfx::Unit::Pixel);
        if (g.measureString(zeros.c_str(), -1, &probe, gfx::RectF{}, &centred, &need) ==
                gfx::Status::Ok &&
            need.width > box.w) {
            size *= box.w / need.width;
        }
    }
    const gfx::Font font(family, size, style, gfx::Unit::Pixel);
    gfx::SolidBrush fore(colourOf(f->foreColor, brightness));
    const std::wstring wide = widen(text);
    g.drawString(wide.c_str(), static_cast<int>(wide.size()), &font, rect, &placed, &fore);
}

}  // namespace simhost
