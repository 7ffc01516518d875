/*
 * Fills the ND's style and font tables from its section. loadNdStyles resets the table to
 * kNdStyleSlots and loads each slot through StyleLoader. text calls give a literal colour default
 * such as "WHITE", while from and same calls pass another slot; for the fixed slots that slot is
 * always set earlier here, so the order of calls matters. It also stores two NdSettings fields
 * that are read between the style keys. loadNdFonts resets the font table and builds most fonts on
 * ones it has already loaded, chiefly the ARC label font. Both functions finish with loops over
 * the info field and user message slot ranges.
 */
#include "zentra/nd/nd_styles.h"

#include <cstdio>

#include "zentra/config/config_reader.h"
#include "zentra/config/font_loader.h"
#include "zentra/config/named_values.h"
#include "zentra/config/style_loader.h"
#include "zentra/nd/nd_info_fields.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {

namespace {

// A line style key: DASHED draws long dashes, NONE and FULL solid lines.
StyleKind lineKind(const char* file, const char* section, const char* key, int def) {
    // Looks up the key's index among every line style name. Only Dashed maps to a long-dash pen;
    // any other index gives a plain pen.
    const int style = readNamed(file, section, key, countOf(kLineStyleNames), kLineStyleNames, def);
    return HeadingLineStyle(style) == HeadingLineStyle::Dashed ? StyleKind::LongDashPen
                                                               : StyleKind::Pen;
}

// Defaults for the line style keys: rings and the active, temporary and secondary routes default
// to solid lines, and the inactive route to dashed.
constexpr int kFull = int(HeadingLineStyle::Full);
constexpr int kDashed = int(HeadingLineStyle::Dashed);

}  // namespace

void loadNdStyles(const char* file, const char* section, NdSettings& settings, StyleTable& styles) {
    using K = StyleKind;
    styles.reset(kNdStyleSlots);
    StyleLoader l(file, section, styles);
    // Passed as the last argument only for the AP armed and engaged slots, the to/from background,
    // the track index fill and the ILS background.
    constexpr bool kTransparent = true;

    l.text(kNdForeground, K::PenAndFill, "ForegroundColor", "WHITE", "ForegroundThickness");
    l.text(kNdBackground, K::Fill, "BackgroundColor", "BLACK");
    l.text(kNdApArmed, K::Pen, "APArmColor", "WHITE", "APArmThickness", 1.0f, kTransparent);
    l.text(kNdApEngaged, K::PenAndFill, "APEngageColor", "WHITE", "APEngageThickness", 1.0f,
           kTransparent);
    l.from(kNdHeadingForeground, K::Pen, "HeadingForegroundColor", kNdForeground,
           "HeadingForegroundThickness");
    l.from(kNdHeadingText, K::Fill, "HeadingFontColor", kNdHeadingForeground);
    l.from(kNdHeadingWindow, K::Pen, "HeadingWindowColor", kNdHeadingForeground,
           "HeadingWindowThickness");
    l.from(kNdHeadingWindowText, K::Fill, "HeadingWindowFontColor", kNdHeadingWindow);
    l.from(kNdRangeText, K::Fill, "HeadingRangeFontColor", kNdHeadingForeground);
    l.from(kNdHeadingIndex, K::PenAndFill, "HeadingIndexColor", kNdHeadingForeground,
           "HeadingIndexThickness");
    // Read between the style keys; a missing key gives 1, which becomes true.
    settings.headingIndexTransparency = readBool(file, section, "HeadingIndexTransparency", 1) != 0;
    l.from(kNdFixIndexes, K::PenAndFill, "HeadingIndexesColor", kNdHeadingForeground,
           "HeadingIndexesThickness");
    // Both ring slots share one line kind and the HeadingRingThickness key; only their colour keys
    // differ.
    const K ringKind = lineKind(file, section, "HeadingRingLineStyle", kFull);
    l.from(kNdRing, ringKind, "HeadingRingColor", kNdHeadingForeground, "HeadingRingThickness");
    l.from(kNdRingInvalid, ringKind, "HeadingRingInvalidColor", kNdHeadingForeground,
           "HeadingRingThickness");
    l.text(kNdVor1Needle, K::Pen, "VOR1NeedleColor", "WHITE", "VOR1NeedleThickness");
    l.text(kNdCourseNeedle, K::Pen, "OBINeedleColor", "WHITE", "OBINeedleThickness");
    // The deviation bar reads OBINeedleThickness, the same thickness key as the course needle.
    l.text(kNdDeviationBar, K::Pen, "CDINeedleColor", "WHITE", "OBINeedleThickness");
    l.text(kNdVor2Needle, K::Pen, "VOR2NeedleColor", "WHITE", "VOR2NeedleThickness");
    l.text(kNdAdfNeedle, K::Pen, "ADFNeedleColor", "WHITE", "ADFNeedleThickness");
    l.text(kNdToFromBackground, K::Fill, "OBIFromToBackgroundColor", "BLACK", nullptr, 1.0f,
           kTransparent);
    // The GPS needle's default thickness is the width just loaded for the ADF needle, so this call
    // must come after that one.
    l.text(kNdGpsNeedle, K::Pen, "GPSNeedleColor", "WHITE", "GPSNeedleThickness",
           l.width(kNdAdfNeedle));
    // Kept in settings with default 0, then mapped to a pen kind by the same Dashed test that
    // lineKind uses.
    settings.headingLineStyle = HeadingLineStyle(
        readNamed(file, section, "HeadingLineStyle", countOf(kLineStyleNames), kLineStyleNames, 0));
    const K headingLineKind =
        settings.headingLineStyle == HeadingLineStyle::Dashed ? K::LongDashPen : K::Pen;
    // The heading line slots pass the AP armed and engaged slots to same, with their own thickness
    // key and the line kind chosen above.
    l.same(kNdHeadingLine, headingLineKind, kNdApArmed, "HeadingLineThickness");
    l.same(kNdHeadingLineHold, headingLineKind, kNdApEngaged, "HeadingLineThickness");
    l.text(kNdTrackIndex, K::Pen, "TrackIndexForegroundColor", "WHITE", "TrackIndexThickness");
    l.text(kNdTrackIndexFill, K::Fill, "TrackIndexBackgroundColor", "BLACK", nullptr, 1.0f,
           kTransparent);
    l.text(kNdAircraftSymbol, K::Pen, "AircraftSymbolColor", "WHITE", "AircraftSymbolThickness");
    l.text(kNdWind, K::Pen, "WindIndicatorColor", "WHITE", "WindIndicatorThickness");
    l.text(kNdWindText, K::Fill, "WindIndicatorFontColor", "WHITE");
    l.text(kNdWaypoint, K::PenAndFill, "FPWaypointColor", "WHITE", "FPWaypointThickness");
    l.text(kNdNextWaypoint, K::PenAndFill, "FPNextWaypointColor", "WHITE",
           "FPNextWaypointThickness");
    l.text(kNdActiveRoute, lineKind(file, section, "FPActiveRouteStyle", kFull),
           "FPActiveRouteColor", "WHITE", "FPActiveRouteThickness");
    l.text(kNdInactiveRoute, lineKind(file, section, "FPInactiveRouteStyle", kDashed),
           "FPInactiveRouteColor", "WHITE", "FPInactiveRouteThickness");
    l.text(kNdInactiveWaypoint, K::PenAndFill, "FPInactiveWaypointColor", "WHITE",
           "FPInactiveWaypointThickness");
    l.text(kNdTemporaryRoute, lineKind(file, section, "FPTemporaryRouteStyle", kFull),
           "FPTemporaryRouteColor", "WHITE", "FPTemporaryRouteThickness");
    l.text(kNdTemporaryWaypoint, K::PenAndFill, "FPTemporaryWaypointColor", "WHITE",
           "FPTemporaryWaypointThickness");
    l.text(kNdSecondaryRoute, lineKind(file, section, "FPSecondaryRouteStyle", kFull),
           "FPSecondaryRouteColor", "WHITE", "FPSecondaryRouteThickness");
    l.text(kNdSecondaryWaypoint, K::PenAndFill, "FPSecondaryWaypointColor", "WHITE",
           "FPSecondaryWaypointThickness");
    l.text(kNdNoPlanMessage, K::Fill, "NoFPMessageColor", "WHITE");
    l.text(kNdNavaid, K::PenAndFill, "NavaidColor", "WHITE", "NavaidThickness");
    l.text(kNdAltitudeArc, K::Pen, "AltitudeArcColor", "WHITE", "AltitudeArcThickness");
    l.text(kNdIlsScale, K::Pen, "ILSScaleColor", "WHITE", "ILSScaleThickness");
    l.text(kNdIlsBackground, K::Fill, "ILSBackgroundColor", "BLACK", nullptr, 1.0f, kTransparent);
    l.text(kNdIlsIndicator, K::Pen, "ILSIndicatorColor", "WHITE", "ILSIndicatorThickness");
    // TCAS normal defaults to the colour "50,50,50" and TCAS danger to "AMBER", unlike the WHITE
    // of most slots.
    l.text(kNdTcasNormal, K::PenAndFill, "TCASNormalColor", "50,50,50", "TCASNormalThickness");
    l.text(kNdTcasNear, K::PenAndFill, "TCASNearColor", "WHITE", "TCASNearThickness");
    l.text(kNdTcasDanger, K::PenAndFill, "TCASDangerColor", "AMBER", "TCASDangerThickness");

    // One 64-byte key buffer serves both loops.
    char key[64];
    for (int i = 0; i < kNdInfoFields; ++i) {
        std::snprintf(key, sizeof key, "Info%sColor", kNdInfoFieldDefs[i].name);
        // Each info field passes the colorSlot given in its table entry.
        l.from(kNdInfoSlots.style(i), K::Fill, key, kNdInfoFieldDefs[i].colorSlot);
    }
    for (int n = 0; n < kUserMessages; ++n) {
        // Keys number the messages from 1, so n = 0 reads "UserMessage1Color", with kNdForeground
        // passed as the slot.
        std::snprintf(key, sizeof key, "UserMessage%dColor", n + 1);
        l.from(kNdMessageSlots.style(n), K::Fill, key, kNdForeground);
    }
}

void loadNdFonts(const char* file, const char* section, FontTable& fonts) {
    fonts.reset(kNdFontSlots);
    FontLoader f(file, section, fonts);
    // The ARC label font is the base font: key HeadingFont, defaulting to Courier at size 75.
    f.load(kNdFontArcLabels, "HeadingFont", L"Courier", "HeadingArcFontSize", 75,
           "HeadingArcFontStyle");
    // Copied after loading, so ROSE and PLAN labels default to the ARC face and size, and the ARC
    // small digits to half that size. ROSE small digits take half the ROSE label size instead.
    const FontSpec base = f.font(kNdFontArcLabels);
    f.load(kNdFontRoseLabels, nullptr, base.face, "HeadingRoseFontSize", base.size,
           "HeadingRoseFontStyle");
    f.load(kNdFontPlanLabels, nullptr, base.face, "HeadingPlanFontSize", base.size,
           "HeadingPlanFontStyle");
    f.load(kNdFontArcSmall, nullptr, base.face, "HeadingArcSmallFontSize", base.size / 2,
           "HeadingArcSmallFontStyle");
    f.load(kNdFontRoseSmall, nullptr, base.face, "HeadingRoseSmallFontSize",
           f.font(kNdFontRoseLabels).size / 2, "HeadingRoseSmallFontStyle");
    // The window face key defaults to the base face. The ROSE window reuses the ARC window face
    // with no face key of its own, and its size defaults to 75, not to the ARC window size.
    f.load(kNdFontArcWindow, "HeadingWindowFont", base.face, "HeadingArcWindowFontSize", base.size,
           "HeadingArcWindowFontStyle");
    f.load(kNdFontRoseWindow, nullptr, f.font(kNdFontArcWindow).face, "HeadingRoseWindowFontSize",
           75, "HeadingRoseWindowFontStyle");
    // The range face is read three times, so that when it is absent the ARC
    // digits get "Courier" and the others the label face.
    f.load(kNdFontArcRange, "HeadingRangeFont", L"Courier", "HeadingArcRangeFontSize", 75,
           "HeadingArcRangeFontStyle");
    // ROSE and PLAN range digits default to half the base size; ARC range digits default to 75.
    f.load(kNdFontRoseRange, "HeadingRangeFont", base.face, "HeadingRoseRangeFontSize",
           base.size / 2, "HeadingRoseRangeFontStyle");
    f.load(kNdFontPlanRange, "HeadingRangeFont", base.face, "HeadingPlanRangeFontSize",
           base.size / 2, "HeadingPlanRangeFontStyle");
    f.load(kNdFontWind, "WindIndicatorFont", base.face, "WindIndicatorFontSize", 75,
           "WindIndicatorFontStyle");
    // TCAS text defaults to the flight plan font. The TCAS symbol font defaults to Wingdings, has
    // no size or style key of its own, and is given the TCAS size and style.
    f.load(kNdFontFlightPlan, "FPFont", base.face, "FPFontSize", 40, "FPFontStyle");
    const FontSpec plan = f.font(kNdFontFlightPlan);
    f.load(kNdFontTcas, "TCASFont", plan.face, "TCASFontSize", plan.size, "TCASFontStyle");
    const FontSpec tcas = f.font(kNdFontTcas);
    f.load(kNdFontTcasSymbol, "TCASSymbolFont", L"Wingdings", nullptr, tcas.size, nullptr,
           tcas.style);

    char face[64], size[64], style[64];
    for (int i = 0; i < kNdInfoFields; ++i) {
        const NdInfoFieldDef& d = kNdInfoFieldDefs[i];
        std::snprintf(face, sizeof face, "Info%sFont", d.name);
        std::snprintf(size, sizeof size, "Info%sFontSize", d.name);
        std::snprintf(style, sizeof style, "Info%sFontStyle", d.name);
        // A fontFrom below zero means Courier at size 75 with style 0. Otherwise the field copies
        // another info font; that font holds this read's value only if its field comes earlier in
        // the table.
        const FontSpec from =
            d.fontFrom < 0 ? FontSpec{75, 0, L"Courier"} : f.font(kNdInfoSlots.font(d.fontFrom));
        f.load(kNdInfoSlots.font(i), face, from.face, size, from.size, style, from.style);
    }
    for (int n = 0; n < kUserMessages; ++n) {
        // Each user message reads its own face, size and style keys, numbered from 1, and defaults
        // to Courier at size 75.
        std::snprintf(face, sizeof face, "UserMessage%dFont", n + 1);
        std::snprintf(size, sizeof size, "UserMessage%dFontSize", n + 1);
        std::snprintf(style, sizeof style, "UserMessage%dFontStyle", n + 1);
        f.load(kNdMessageSlots.font(n), face, L"Courier", size, 75, style);
    }
}

}  // namespace zentra
