/*
 * Builds each information text from the simulator snapshot and draws it. drawInfoTexts walks the
 * items in EicasInfo order, skips hidden ones, joins prefix, value and suffix, and draws the
 * result at the item's anchor with the item's font and brush slots.
 */
#include "zentra/eicas/info_texts.h"

#include <cmath>
#include <cstdio>

#include "zentra/draw/text_anchor.h"
#include "zentra/eicas/eicas_slots.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

// Prints with no decimals, so -3.7 gives "-4". The narrow digits are then widened one byte at a
// time into the wide string.
std::wstring integerText(double value) {
    char text[48];
    // Adding 0 turns a negative zero into zero.
    std::snprintf(text, sizeof text, "%.0f", value + 0.0);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

// The value is cut toward zero to whole tens before printing, so -12345.6 gives -12340.
std::wstring fuelTensText(double fuel) { return integerText(std::trunc(fuel * 0.1) * 10.0); }

std::wstring eicasInfoValue(int item, UnitSystem units) {
    switch (item) {
        case kEicasInfoTotalFuel:
            // Metric units read the kilogram total; any other unit system reads the other total.
            return fuelTensText(units == UnitSystem::Metric ? TotalFuelKg() : TotalFuel());
        case kEicasInfoSat:
            return integerText(StaticAirTemperature());
        case kEicasInfoTat:
            return integerText(TotalAirTemperature());
        case kEicasInfoGear:
            // Gear that is neither all up nor all down shows "---".
            return GearAllUp() ? L"UP" : GearAllDown() ? L"DOWN" : L"---";
        default:
            // Any item beyond the four above is treated as the spoilers, and armed wins over the
            // left spoiler's deflection.
            if (SpoilersArmed() != 0) return L"ARMED";
            return SpoilerLeft() > 0 ? L"EXT" : L"RETR";
    }
}

void drawInfoTexts(EicasPaint& p) {
    for (int i = 0; i < kEicasInfoItems; ++i) {
        const InfoItem& item = p.settings.info[size_t(i)];
        if (!item.visible) continue;
        const std::wstring text =
            composeInfoText(item.prefix, eicasInfoValue(i, p.settings.units), item.suffix);
        drawAnchoredText(p.canvas, text, p.fonts.font(kEicasInfoSlots.font(i)), item.position,
                         item.anchor, p.format, p.styles.brush(kEicasInfoSlots.style(i)));
    }
}

}  // namespace zentra
