/*
 * Turns an instrument's value into the text drawn for it. Numbers are cut to the instrument's
 * precision, divided by its label divider and printed with its decimals. The widest-value and
 * engine-off texts take their length from the formatted maximum.
 */
#include "zentra/eicas/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "zentra/eicas/eicas_slots.h"

namespace zentra {

std::wstring fixedText(double value, int decimals) {
    char text[64];
    // The narrow buffer is widened character by character, which is enough for the digits, sign
    // and point that %f writes.
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), value);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

double shownValue(const EicasInstrument& r, double value) {
    // fmod keeps the sign of value, so -37 at precision 5 becomes -35, not -40.
    if (r.precision > 1.0) value -= std::fmod(value, r.precision);
    return value;
}

namespace {

std::wstring maxText(const EicasInstrument& r) {
    return fixedText(double(r.max) / double(r.labelValueDivider), r.decimals);
}

}  // namespace

std::wstring valueBoxText(const EicasInstrument& r) {
    std::wstring text = maxText(r);
    // With max 1200, divider 1 and no decimals, "1200" becomes "00000", one character more than
    // the maximum.
    if (r.decimals == 0) text += L'0';
    std::fill(text.begin(), text.end(), L'0');
    return text;
}

std::wstring engineOffText(const EicasInstrument& r, unsigned char offChar) {
    std::wstring text = maxText(r);
    std::fill(text.begin(), text.end(), wchar_t(offChar));
    return text;
}

void drawValueText(EicasPaint& p, const EicasInstrument& r, const InstrumentLayout& layout,
                   int engine, double value, bool running) {
    const EicasSettings& s = p.settings;
    const double v = shownValue(r, value);
    const gfx::PointF at = layout.valuePositions[size_t(engine)];
    if (r.frame) {
        p.canvas.drawRectangle(p.styles.pen(kEicasQuadrantNormal), at.x - layout.valueBoxWidth / 2,
                               at.y - layout.valueBoxHeight / 2, layout.valueBoxWidth,
                               layout.valueBoxHeight);
    }
    std::wstring text;
    int brush = kEicasTextNormal;
    // The engine-off text replaces the number only when an engine-off character is set; otherwise
    // an engine that is off shows its value as usual.
    if (!running && s.hasEngineOffChar()) {
        text = engineOffText(r, s.engineOffChar);
        if (s.engineOffManaged) brush = kEicasQuadrantOff;
    } else {
        text = fixedText(v / double(r.labelValueDivider), r.decimals);
        // The danger test uses the precision-cut value, before the divider is applied.
        if (inDanger(r, v)) brush = kEicasTextDanger;
    }
    p.canvas.drawString(text.c_str(), -1, p.fonts.font(kEicasFontDigits), at, &p.format,
                        p.styles.brush(brush));
}

}  // namespace zentra
