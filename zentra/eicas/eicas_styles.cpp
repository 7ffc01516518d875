/*
 * Fills the EICAS style and font tables from the section's colour, thickness and font keys. Each
 * table is reset to its slot count, then a StyleLoader or FontLoader fills it slot by slot. A slot
 * loaded with from(), a width default or a base font falls back on a slot filled earlier, so the
 * calls must keep that order: a base slot comes before any slot that derives from it. The
 * information and user message slots come last and are placed through kEicasInfoSlots and
 * kEicasMessageSlots.
 */
#include "zentra/eicas/eicas_styles.h"

#include <cstdio>

#include "zentra/config/font_loader.h"
#include "zentra/config/style_loader.h"

namespace zentra {

namespace {

// TAT follows SAT and Spoiler follows Gear, colour and font; the rest
// take the foreground colour and the common font.
int infoBase(int item) {
    // Returns the item whose slot this item falls back on, or -1 for none. The base always has the
    // lower index, so the loops fill its slot first.
    if (item == kEicasInfoTat) return kEicasInfoSat;
    if (item == kEicasInfoSpoiler) return kEicasInfoGear;
    return -1;
}

}  // namespace

void loadEicasStyles(const char* file, const char* section, StyleTable& styles) {
    using K = StyleKind;
    styles.reset(kEicasStyleSlots);
    StyleLoader l(file, section, styles);

    l.text(kEicasForeground, K::PenAndFill, "ForegroundColor", "WHITE", "ForegroundThickness");
    l.text(kEicasBackground, K::Fill, "BackgroundColor", "BLACK");
    l.text(kEicasQuadrantNormal, K::PenAndFill, "QuadrantNormalColor", "WHITE",
           "QuadrantNormalThickness");
    // The last argument takes the width of a slot loaded above as the default thickness, so that
    // slot must already be filled.
    l.text(kEicasQuadrantDanger, K::Pen, "QuadrantDangerColor", "WHITE", "QuadrantDangerThickness",
           l.width(kEicasQuadrantNormal));
    // from() takes its default colour from an earlier slot instead of a colour name:
    // QuadrantOffColor falls back on the normal quadrant's slot.
    l.from(kEicasQuadrantOff, K::PenAndFill, "QuadrantOffColor", kEicasQuadrantNormal,
           "QuadrantOffThickness", l.width(kEicasQuadrantNormal));
    l.text(kEicasNeedleNormal, K::PenAndFill, "NeedleNormalColor", "WHITE",
           "NeedleNormalThickness");
    l.text(kEicasNeedleDanger, K::Pen, "NeedleDangerColor", "WHITE", "NeedleDangerThickness",
           l.width(kEicasNeedleNormal));
    // The text colours fall back on the needle colours.
    l.from(kEicasTextNormal, K::Fill, "TextNormalColor", kEicasNeedleNormal);
    l.from(kEicasTextDanger, K::Fill, "TextDangerColor", kEicasNeedleDanger);
    // The sectors read the needle colour keys again, but only as fills.
    l.text(kEicasSectorNormal, K::Fill, "NeedleNormalColor", "WHITE");
    l.text(kEicasSectorDanger, K::Fill, "NeedleDangerColor", "WHITE");
    // A pie left transparent is not drawn at all.
    l.text(kEicasPieNormal, K::Fill, "PieNormalColor", "TRANSPARENT", nullptr, 1.0f, true);
    l.text(kEicasPieDanger, K::Fill, "PieDangerColor", "TRANSPARENT", nullptr, 1.0f, true);
    l.from(kEicasFrameNormal, K::Pen, "FrameNormalColor", kEicasQuadrantNormal,
           "FrameNormalThickness", l.width(kEicasQuadrantNormal));
    l.from(kEicasFrameDanger, K::Pen, "FrameDangerColor", kEicasQuadrantDanger,
           "FrameDangerThickness", l.width(kEicasQuadrantDanger));
    // The off frame reads the normal frame's thickness key again.
    l.from(kEicasFrameOff, K::Pen, "FrameOffColor", kEicasQuadrantOff, "FrameNormalThickness",
           l.width(kEicasQuadrantOff));
    // Bars and stacks share one colour key per state, and each falls back on the needle colour.
    l.from(kEicasBarNormal, K::Fill, "BarStackNormalColor", kEicasNeedleNormal);
    l.from(kEicasBarDanger, K::Fill, "BarStackDangerColor", kEicasNeedleDanger);
    l.text(kEicasLabel, K::Fill, "LabelColor", "WHITE");
    l.text(kEicasLegend, K::Fill, "LegendColor", "WHITE");
    l.text(kEicasLowAlert, K::Fill, "LowAlertColor", "WHITE");
    l.text(kEicasMediumAlert, K::Fill, "MediumAlertColor", "WHITE");
    // The high alert's default thickness is the off quadrant's width, which itself came from the
    // normal quadrant.
    l.text(kEicasHighAlert, K::PenAndFill, "HighAlertColor", "WHITE", "HighAlertThickness",
           l.width(kEicasQuadrantOff));
    l.text(kEicasThrottleLever, K::Pen, "ThrottleLeverColor", "WHITE", "ThrottleLeverThickness");
    l.text(kEicasThrottleCommand, K::Pen, "ThrottleCommandColor", "WHITE",
           "ThrottleCommandThickness");
    l.text(kEicasQuadrantBar, K::Pen, "QuadrantBarColor", "WHITE", "QuadrantBarThickness");
    l.text(kEicasFlapHandle, K::PenAndFill, "FlapHandleColor", "WHITE", "FlapHandleThickness");
    l.text(kEicasFlapPosition, K::PenAndFill, "FlapPositionColor", "WHITE", "FlapPosThickness",
           l.width(kEicasFlapHandle));
    // The check list reads FlapHandleColor, so it shares the flap handle's colour key but has its
    // own thickness and a short-dash pen.
    l.text(kEicasCheckList, K::ShortDashPen, "FlapHandleColor", "WHITE", "CheckListThickness");

    char key[64];
    for (int i = 0; i < kEicasInfoItems; ++i) {
        // Each item reads "Info<name>Color". TAT falls back on SAT's slot and Spoiler on Gear's,
        // both filled in an earlier pass; the others fall back on the foreground.
        std::snprintf(key, sizeof key, "Info%sColor", kEicasInfoTextNames[size_t(i)]);
        const int base = infoBase(i);
        l.from(kEicasInfoSlots.style(i), K::Fill, key,
               base < 0 ? kEicasForeground : kEicasInfoSlots.style(base));
    }
    // User message keys count from 1: n = 0 reads "UserMessage1Color".
    for (int n = 0; n < kUserMessages; ++n) {
        std::snprintf(key, sizeof key, "UserMessage%dColor", n + 1);
        l.from(kEicasMessageSlots.style(n), K::Fill, key, kEicasForeground);
    }
}

void loadEicasFonts(const char* file, const char* section, FontTable& fonts) {
    fonts.reset(kEicasFontSlots);
    FontLoader f(file, section, fonts);
    f.loadStyled(kEicasFontDigits, "DigitFont", "DigitFontSize", "DigitFontStyle");
    f.loadStyled(kEicasFontTicks, "TickFont", "TickFontSize", "TickFontStyle");
    f.loadStyled(kEicasFontLabels, "LabelFont", "LabelFontSize", "LabelFontStyle");
    f.loadStyled(kEicasFontLegends, "LegendFont", "LegendFontSize", "LegendFontStyle");
    f.loadStyled(kEicasFontAlerts, "AlertFont", "AlertFontSize", "AlertFontStyle");

    char faceKey[64];
    char sizeKey[64];
    char styleKey[64];
    for (int i = 0; i < kEicasInfoItems; ++i) {
        const char* name = kEicasInfoTextNames[size_t(i)];
        // Info fonts read only face and size keys, with no style key; TAT and Spoiler fall back on
        // SAT's and Gear's font slots.
        std::snprintf(faceKey, sizeof faceKey, "Info%sFont", name);
        std::snprintf(sizeKey, sizeof sizeKey, "Info%sFontSize", name);
        const int base = infoBase(i);
        f.load(kEicasInfoSlots.font(i), faceKey, sizeKey,
               base < 0 ? FontLoader::kNoBase : kEicasInfoSlots.font(base));
    }
    for (int n = 0; n < kUserMessages; ++n) {
        // User message fonts also count from 1, and unlike the info fonts they read a style key.
        std::snprintf(faceKey, sizeof faceKey, "UserMessage%dFont", n + 1);
        std::snprintf(sizeKey, sizeof sizeKey, "UserMessage%dFontSize", n + 1);
        std::snprintf(styleKey, sizeof styleKey, "UserMessage%dFontStyle", n + 1);
        f.loadStyled(kEicasMessageSlots.font(n), faceKey, sizeKey, styleKey);
    }
}

}  // namespace zentra
