/*
 * Fills the PFD's style and font tables from the configuration section, slot by slot.
 * loadPfdStyles hands each slot to StyleLoader with a colour key and a default, which is either a
 * colour text or another slot's colour. Thickness defaults may also come from an earlier slot's
 * width, so any slot that is copied from must be loaded first, and the code order keeps this. The
 * speed band shapes, ground aspect and heading line style already in settings pick each slot's
 * StyleKind, with None where the chosen shape needs no such style. loadPfdFonts reads face and
 * size keys the same way, chaining defaults from earlier font slots and otherwise falling back to
 * Courier at 75.
 */
#include "zentra/pfd/pfd_styles.h"

#include <cstdio>

#include "zentra/config/config_reader.h"
#include "zentra/config/named_values.h"
#include "zentra/config/style_loader.h"

namespace zentra {

namespace {

// Every band shape except None gets a pen slot; only Dots and Scale get a fill slot.
bool bandHasLine(LimitBand b) { return b != LimitBand::None; }
bool bandHasFill(LimitBand b) { return b == LimitBand::Dots || b == LimitBand::Scale; }

// Colour slot whose value an info field's colour takes by default.
int infoColorDefault(int field) {
    // Fields listed here take the colour of a related info field or needle slot, and the rest take
    // the foreground. A copied info field always has a smaller index than the field copying it (AP
    // 0 for FD 1). The loop that uses this runs after every fixed slot, needle slots included, has
    // been loaded.
    switch (field) {
        case kInfoFD:
        case kInfoATHR:
        case kInfoYawDamper:
            return kPfdInfoSlots.style(kInfoAP);
        case kInfoAPAltitude:
        case kInfoAPHeading:
            return kPfdInfoSlots.style(kInfoAPSpeed);
        case kInfoBaro:
            return kPfdInfoSlots.style(kInfoGS);
        case kInfoVS:
            return kPfdInfoSlots.style(kInfoMach);
        case kInfoVOR1Bearing:
        case kInfoVOR1Distance:
        case kInfoVOR2Id:
            return kStyleVor1Needle;
        case kInfoVOR2Bearing:
        case kInfoVOR2Distance:
        case kInfoADFId:
            return kStyleVor2Needle;
        case kInfoADFBearing:
        case kInfoWaypointId:
            return kStyleAdfNeedle;
        case kInfoWaypointBearing:
        case kInfoWaypointDistance:
        case kInfoCourse:
            return kStyleGpsNeedle;
        // AP, APSpeed, Mach, GS, TAS, DH and VOR1Id reach this case.
        default:
            return kStyleForeground;
    }
}

// A font without a slot to take its face and size from.
constexpr int kNoBaseFont = -1;  // "Courier" 75

// Font slot whose face and size an info field's font takes.
int infoFontDefault(int field) {
    // Fields listed here take the face and size of another info field's font, always one with a
    // smaller index, so the loop in loadPfdFonts has already set it. Chains run through this:
    // VOR2Bearing takes VOR2Id's font, which took VOR1Id's.
    switch (field) {
        case kInfoFD:
        case kInfoATHR:
        case kInfoYawDamper:
            return kPfdInfoSlots.font(kInfoAP);
        case kInfoAPAltitude:
        case kInfoAPHeading:
            return kPfdInfoSlots.font(kInfoAPSpeed);
        case kInfoDH:
            return kPfdInfoSlots.font(kInfoGS);
        case kInfoBaro:
            return kPfdInfoSlots.font(kInfoMach);
        case kInfoVOR1Bearing:
        case kInfoVOR1Distance:
        case kInfoVOR2Id:
        case kInfoADFId:
        case kInfoWaypointId:
        case kInfoCourse:
            return kPfdInfoSlots.font(kInfoVOR1Id);
        case kInfoVOR2Bearing:
        case kInfoVOR2Distance:
            return kPfdInfoSlots.font(kInfoVOR2Id);
        case kInfoADFBearing:
            return kPfdInfoSlots.font(kInfoADFId);
        case kInfoWaypointBearing:
        case kInfoWaypointDistance:
            return kPfdInfoSlots.font(kInfoWaypointId);
        // AP, APSpeed, Mach, GS, TAS, VS and VOR1Id read their own keys with no base.
        default:
            return kNoBaseFont;
    }
}

}  // namespace

void loadPfdStyles(const char* file, const char* section, const PfdSettings& settings,
                   StyleTable& styles) {
    using K = StyleKind;
    // Sizes the table to all 96 slots before any slot is set.
    styles.reset(kPfdStyleSlots);
    StyleLoader l(file, section, styles);
    const LimitBand minBand = settings.speed.minSpeedShape;
    const LimitBand maxBand = settings.speed.maxSpeedShape;
    // The ground aspect decides both the bar pen's width and whether the hatch slot is used.
    const bool hatch = settings.altitude.groundAspect == GroundAspect::Hatch;

    l.text(kStyleForeground, K::PenAndFill, "ForegroundColor", "WHITE", "ForegroundThickness");
    l.text(kStyleBackground, K::PenAndFill, "BackgroundColor", "BLACK");
    l.text(kStyleApArmed, K::PenAndFill, "APArmColor", "WHITE", "APArmThickness", 1.0f, true);
    // An unset APEngageThickness falls back to the armed slot's width, so the armed slot must be
    // loaded first.
    l.text(kStyleApEngaged, K::PenAndFill, "APEngageColor", "WHITE", "APEngageThickness",
           l.width(kStyleApArmed), true);
    l.text(kStyleEarth, K::Fill, "EarthColor", "200,100,0");
    l.text(kStyleSky, K::Fill, "SkyColor", "50,50,255");
    l.from(kStyleAttitude, K::PenAndFill, "AttitudeForegroundColor", kStyleForeground,
           "AttitudeForegroundThickness");
    l.text(kStyleBarOutline, K::Pen, "AttitudeBarForegroundColor", "YELLOW",
           "AttitudeBarForegroundThickness");
    l.text(kStyleBarFill, K::Fill, "AttitudeBarBackgroundColor", "BLACK");
    // This slot has no colour key of its own: the frame takes the attitude slot's colour, and only
    // its thickness is configurable.
    l.same(kStyleAttitudeFrame, K::Pen, kStyleAttitude, "AttitudeFrameThickness");
    l.text(kStyleFlightDirector, K::Pen, "FlightDirectorForegroundColor", "GREEN",
           "FlightDirectorThickness");
    l.text(kStyleFlightDirectorBackground, K::Fill, "FlightDirectorBackgroundColor", "MAGENTA",
           nullptr, 1.0f, true);
    l.text(kStyleRadioAltitudeText, K::Fill, "RadioAltitudeFontColor", "WHITE");
    l.text(kStyleRadioAltitudeBackground, K::Fill, "RadioAltitudeBackgroundColor", "BLACK", nullptr,
           1.0f, true);
    l.text(kStyleBankPointer, K::Fill, "AttitudeBankIndicatorBackgroundColor", "BLACK", nullptr,
           1.0f, true);
    l.from(kStyleSpeedTape, K::PenAndFill, "SpeedTapeForegroundColor", kStyleForeground,
           "SpeedTapeThickness");
    l.from(kStyleSpeedTapeBackground, K::Fill, "SpeedTapeBackgroundColor", kStyleBackground);
    // Both limit-band slots read the same colour key. A shape without a line or a fill turns the
    // matching slot to None, so with Line the fill slot is None.
    l.text(kStyleMinSpeedPen, bandHasLine(minBand) ? K::Pen : K::None, "SpeedTapeMinSpeedColor",
           "WHITE", "SpeedTapeMinSpeedThickness");
    l.text(kStyleMinSpeedFill, bandHasFill(minBand) ? K::Fill : K::None, "SpeedTapeMinSpeedColor",
           "WHITE");
    // Only a Line max band reads SpeedTapeMaxSpeedThickness; for Dots and Scale the pen is loaded
    // without a thickness key.
    if (maxBand == LimitBand::Line) {
        l.text(kStyleMaxSpeedPen, K::Pen, "SpeedTapeMaxSpeedColor", "WHITE",
               "SpeedTapeMaxSpeedThickness");
    } else {
        l.text(kStyleMaxSpeedPen, bandHasLine(maxBand) ? K::Pen : K::None, "SpeedTapeMaxSpeedColor",
               "WHITE");
    }
    l.text(kStyleMaxSpeedFill, bandHasFill(maxBand) ? K::Fill : K::None, "SpeedTapeMaxSpeedColor",
           "WHITE");
    l.text(kStyleRefSpeed, K::Pen, "SpeedTapeRefSpeedColor", "WHITE", "SpeedTapeRefThickness");
    l.from(kStyleSpeedWindow, K::Pen, "SpeedWindowForegroundColor", kStyleSpeedTape,
           "SpeedWindowThickness");
    l.from(kStyleSpeedWindowBackground, K::Fill, "SpeedWindowBackgroundColor",
           kStyleSpeedTapeBackground);
    l.from(kStyleSpeedWindowText, K::Fill, "SpeedWindowFontColor", kStyleSpeedWindow);
    l.text(kStyleSpeedIndicator, K::Pen, "SpeedIndicatorColor", "WHITE", "SpeedIndicatorThickness");
    l.text(kStyleSpeedIndexPen, K::Pen, "SpeedIndexColor", "WHITE", "SpeedIndexThickness");
    l.text(kStyleSpeedIndexFill, K::Fill, "SpeedIndexColor", "WHITE");
    l.from(kStyleAltitudeTape, K::PenAndFill, "AltitudeTapeForegroundColor", kStyleSpeedTape,
           "AltitudeTapeThickness");
    l.from(kStyleAltitudeTapeBackground, K::Fill, "AltitudeTapeBackgroundColor",
           kStyleSpeedTapeBackground);
    l.text(kStyleGroundBar, K::Pen, "AltitudeGroundColor", "WHITE");
    // The ground line's thickness is read with the shape keys; a hatch keeps 1.
    if (!hatch) {
        // Rebuilds the slot with its configured colour but with the thickness read alongside the
        // shape keys; the slot's kind stays Pen.
        styles.setStyle(kStyleGroundBar, K::Pen, styles.style(kStyleGroundBar).configuredColor,
                        settings.altitude.groundThickness);
    }
    // This reuses the ground colour key, so the hatch and the bar share one colour.
    l.text(kStyleGroundHatch, hatch ? K::PenAndDiagonalHatch : K::None, "AltitudeGroundColor",
           "WHITE");
    l.from(kStyleAltitudeWindow, K::Pen, "AltitudeWindowForegroundColor", kStyleAltitudeTape,
           "AltitudeWindowThickness");
    l.from(kStyleAltitudeWindowBackground, K::Fill, "AltitudeWindowBackgroundColor",
           kStyleAltitudeTapeBackground);
    l.text(kStyleAltitudeWindowText, K::Fill, "AltitudeWindowFontColor", "WHITE");
    l.from(kStyleFmaLines, K::Pen, "FMAForegroundColor", kStyleForeground,
           "FMAForegroundThickness");
    l.text(kStyleFmaBackground, K::Fill, "FMABackgroundColor", "BLACK", nullptr, 1.0f, true);
    l.text(kStyleFmaText, K::Fill, "FMAFontColor", "WHITE");
    l.from(kStyleIlsScale, K::Pen, "ILSScaleColor", kStyleForeground, "ILSScaleThickness");
    l.text(kStyleIlsIndicator, K::Pen, "ILSIndicatorColor", "WHITE", "ILSIndicatorThickness");
    l.text(kStyleVsBackground, K::Fill, "VSBackgroundColor", "BLACK", nullptr, 1.0f, true);
    l.from(kStyleVsScale, K::PenAndFill, "VSForegroundColor", kStyleForeground,
           "VSForegroundThickness");
    l.text(kStyleVsNeedle, K::PenAndFill, "VSIndicatorColor", "WHITE", "VSIndicatorThickness");
    l.text(kStyleVsHighNeedle, K::PenAndFill, "VSHighIndicatorColor", "WHITE");
    // The high needle has no thickness key, so it is rebuilt with the normal needle's width and
    // its own colour.
    styles.setStyle(kStyleVsHighNeedle, K::PenAndFill,
                    styles.style(kStyleVsHighNeedle).configuredColor, l.width(kStyleVsNeedle));
    l.text(kStyleOmiBackground, K::Fill, "OMIBackgroundColor", "BLACK", nullptr, 1.0f, true);
    l.text(kStyleOmiOuter, K::Fill, "OMIOuterColor", "WHITE");
    l.text(kStyleOmiMiddle, K::Fill, "OMIMiddleColor", "WHITE");
    l.text(kStyleOmiInner, K::Fill, "OMIInnerColor", "WHITE");
    l.text(kStyleHsiBackground, K::Fill, "HSIBackgroundColor", "BLACK", nullptr, 1.0f, true);
    // HSI widths chain: the HSI foreground defaults to the general foreground width, and the index
    // defaults to the HSI foreground width.
    l.from(kStyleHsiForeground, K::PenAndFill, "HSIForegroundColor", kStyleForeground,
           "HSIForegroundThickness", l.width(kStyleForeground));
    l.from(kStyleHsiIndex, K::Pen, "HSIIndexColor", kStyleHsiForeground, "HSIIndexThickness",
           l.width(kStyleHsiForeground));
    l.from(kStyleHsiText, K::Fill, "HSIFontColor", kStyleHsiForeground);
    l.text(kStyleVor1Needle, K::Pen, "VOR1NeedleColor", "WHITE", "VOR1NeedleThickness");
    l.text(kStyleVor2Needle, K::Pen, "VOR2NeedleColor", "WHITE", "VOR2NeedleThickness");
    l.text(kStyleAdfNeedle, K::Pen, "ADFNeedleColor", "WHITE", "ADFNeedleThickness");
    l.text(kStyleCourseNeedle, K::Pen, "OBINeedleColor", "WHITE", "OBINeedleThickness");
    // The deviation bar reads the course needle's thickness key, so one value sets both widths.
    l.text(kStyleDeviationBar, K::Pen, "CDINeedleColor", "WHITE", "OBINeedleThickness");
    l.text(kStyleToFromBackground, K::Fill, "OBIFromToBackgroundColor", "BLACK", nullptr, 1.0f,
           true);
    l.text(kStyleGpsNeedle, K::Pen, "GPSNeedleColor", "WHITE", "GPSNeedleThickness");
    // Both heading line slots share this kind and take their colours from the AP armed and AP
    // engaged slots.
    const K headingKind = settings.hsi.headingLineStyle == 1 ? K::LongDashPen : K::Pen;
    l.same(kStyleHeadingLine, headingKind, kStyleApArmed, "HeadingLineThickness");
    l.same(kStyleHeadingLineHold, headingKind, kStyleApEngaged, "HeadingLineThickness");

    // This key buffer is shared by both loops; snprintf truncates a key that would not fit in 64
    // bytes rather than overflow.
    char key[64];
    for (int i = 0; i < kPfdInfoFields; ++i) {
        std::snprintf(key, sizeof key, "Info%sColor", kPfdInfoFieldNames[i]);
        l.from(kPfdInfoSlots.style(i), K::Fill, key, infoColorDefault(i));
    }
    for (int i = 0; i < kPfdUserMessages; ++i) {
        // Messages are numbered from 1 in the keys, so slot index 0 reads UserMessage1Color.
        std::snprintf(key, sizeof key, "UserMessage%dColor", i + 1);
        l.from(kPfdMessageSlots.style(i), K::Fill, key, kStyleForeground);
    }
}

void loadPfdFonts(const char* file, const char* section, FontTable& fonts) {
    fonts.reset(kPfdFontSlots);
    char faceKey[64];
    char sizeKey[64];
    // Face and size keys; defaults from another slot when given, else "Courier" 75.
    const auto load = [&](int slot, const char* face, const char* size, int fromSlot,
                          int32_t style = 0) {
        const FontSpec* base = fromSlot != kNoBaseFont ? &fonts.fontSpec(fromSlot) : nullptr;
        const std::wstring faceName =
            readWideText(file, section, face, base ? base->face.c_str() : L"Courier");
        const int32_t px = readInt(file, section, size, base ? base->size : 75);
        // The style is 0 here; only the attitude and radio altitude fonts get another style,
        // through a second setFont.
        fonts.setFont(slot, px, style, faceName);
    };
    const auto styleOf = [&](const char* key) {
        return readNamed(file, section, key, countOf(kFontStyleNames), kFontStyleNames, 0);
    };

    // The style key follows its face and size keys.
    load(kFontAttitude, "AttitudeFont", "AttitudeFontSize", kNoBaseFont);
    // Rewrites the slot just loaded, keeping its size and face and adding the style from
    // AttitudeFontStyle. That key is a name looked up in kFontStyleNames, with 0 as the default.
    fonts.setFont(kFontAttitude, fonts.fontSpec(kFontAttitude).size, styleOf("AttitudeFontStyle"),
                  fonts.fontSpec(kFontAttitude).face);
    load(kFontRadioAltitude, "RadioAltitudeFont", "RadioAltitudeFontSize", kNoBaseFont);
    fonts.setFont(kFontRadioAltitude, fonts.fontSpec(kFontRadioAltitude).size,
                  styleOf("RadioAltitudeFontStyle"), fonts.fontSpec(kFontRadioAltitude).face);
    load(kFontSpeedTape, "SpeedTapeFont", "SpeedTapeFontSize", kNoBaseFont);
    load(kFontSpeedWindow, "SpeedWindowFont", "SpeedWindowFontSize", kNoBaseFont);
    // The rolling digits font defaults to the window font, which the line before has just set.
    load(kFontSpeedRolling, "SpeedWindowRollingFont", "SpeedWindowRollingFontSize",
         kFontSpeedWindow);
    // The altitude fonts default to their speed counterparts, which are loaded above.
    load(kFontAltitudeTape, "AltitudeTapeFont", "AltitudeTapeFontSize", kFontSpeedTape);
    load(kFontAltitudeWindow, "AltitudeWindowFont", "AltitudeWindowFontSize", kFontSpeedWindow);
    load(kFontAltitudeRolling, "AltitudeWindowRollingFont", "AltitudeWindowRollingFontSize",
         kFontAltitudeWindow);
    load(kFontFma, "FMAFont", "FMAFontSize", kNoBaseFont);
    load(kFontVs, "VSFont", "VSFontSize", kNoBaseFont);
    for (int i = 0; i < kPfdInfoFields; ++i) {
        std::snprintf(faceKey, sizeof faceKey, "Info%sFont", kPfdInfoFieldNames[i]);
        std::snprintf(sizeKey, sizeof sizeKey, "Info%sFontSize", kPfdInfoFieldNames[i]);
        load(kPfdInfoSlots.font(i), faceKey, sizeKey, infoFontDefault(i));
    }
    load(kFontOmi, "OMIFont", "OMIFontSize", kNoBaseFont);
    load(kFontHsi, "HSIFont", "HSIFontSize", kNoBaseFont);
    const FontSpec& hsi = fonts.fontSpec(kFontHsi);
    // There is no face key: the small HSI font always uses the HSI face and style 0. Its size
    // defaults to half the HSI size by integer division, so 75 gives 37.
    fonts.setFont(kFontHsiSmall, readInt(file, section, "HSISmallFontSize", hsi.size / 2), 0,
                  hsi.face);
    for (int i = 0; i < kPfdUserMessages; ++i) {
        std::snprintf(faceKey, sizeof faceKey, "UserMessage%dFont", i + 1);
        std::snprintf(sizeKey, sizeof sizeKey, "UserMessage%dFontSize", i + 1);
        // Message fonts have no base, so each unset key falls back to Courier 75.
        load(kPfdMessageSlots.font(i), faceKey, sizeKey, kNoBaseFont);
    }
}

}  // namespace zentra
