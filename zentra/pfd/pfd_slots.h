/*
 * Numbers every slot of the PFD's style and font tables. Each fixed element has one slot, while
 * the info fields and user messages take contiguous runs that start at their First slots;
 * kPfdInfoSlots and kPfdMessageSlots describe those runs. The static_asserts tie each run to the
 * next fixed slot and to the table sizes, so a changed field or message count fails to compile
 * until the slots after it are renumbered.
 */
#pragma once
// The slots of the PFD's style and font tables, as section "PFD" fills them.
// The loader (pfd_styles.cpp) and every painter name a slot only through
// these enums.
#include "zentra/config/item_slots.h"
#include "zentra/pfd/pfd_settings.h"

namespace zentra {

enum PfdStyle : int {
    kStyleForeground = 0,
    kStyleBackground = 1,
    kStyleApArmed = 2,
    kStyleApEngaged = 3,
    kStyleEarth = 4,
    kStyleSky = 5,
    kStyleAttitude = 6,
    kStyleBarOutline = 7,
    kStyleBarFill = 8,
    kStyleAttitudeFrame = 9,
    kStyleFlightDirector = 10,
    kStyleFlightDirectorBackground = 11,
    kStyleRadioAltitudeText = 12,
    kStyleRadioAltitudeBackground = 13,
    kStyleBankPointer = 14,
    kStyleSpeedTape = 15,
    kStyleSpeedTapeBackground = 16,
    kStyleMinSpeedPen = 17,
    kStyleMinSpeedFill = 18,
    kStyleMaxSpeedPen = 19,
    kStyleMaxSpeedFill = 20,
    kStyleRefSpeed = 21,
    kStyleSpeedWindow = 22,
    kStyleSpeedWindowBackground = 23,
    kStyleSpeedWindowText = 24,
    kStyleSpeedIndicator = 25,
    kStyleSpeedIndexPen = 26,
    kStyleSpeedIndexFill = 27,
    kStyleAltitudeTape = 28,
    kStyleAltitudeTapeBackground = 29,
    kStyleGroundBar = 30,
    kStyleGroundHatch = 31,
    kStyleAltitudeWindow = 32,
    kStyleAltitudeWindowBackground = 33,
    kStyleAltitudeWindowText = 34,
    kStyleFmaLines = 35,
    kStyleFmaBackground = 36,
    kStyleFmaText = 37,
    kStyleIlsScale = 38,
    kStyleIlsIndicator = 39,
    kStyleVsBackground = 40,
    kStyleVsScale = 41,
    kStyleVsNeedle = 42,
    kStyleVsHighNeedle = 43,
    // The 25 info fields fill slots 44 to 68, which is why the next fixed slot is 69.
    kStyleInfoFirst = 44,  // kPfdInfoSlots
    kStyleOmiBackground = 69,
    kStyleOmiOuter = 70,
    kStyleOmiMiddle = 71,
    kStyleOmiInner = 72,
    kStyleHsiBackground = 73,
    kStyleHsiForeground = 74,
    kStyleHsiIndex = 75,
    kStyleHsiText = 76,
    kStyleVor1Needle = 77,
    kStyleVor2Needle = 78,
    kStyleAdfNeedle = 79,
    kStyleCourseNeedle = 80,
    kStyleDeviationBar = 81,
    kStyleToFromBackground = 82,
    kStyleGpsNeedle = 83,
    kStyleHeadingLine = 84,
    kStyleHeadingLineHold = 85,
    // User message colours run from slot 86 up to the table size.
    kStyleUserMessageFirst = 86,  // kPfdMessageSlots
    // This is the table size passed to StyleTable::reset, one past the last slot.
    kPfdStyleSlots = 96,
};

enum PfdFont : int {
    kFontAttitude = 0,
    kFontRadioAltitude = 1,
    kFontSpeedTape = 2,
    kFontSpeedWindow = 3,
    kFontSpeedRolling = 4,
    kFontAltitudeTape = 5,
    kFontAltitudeWindow = 6,
    kFontAltitudeRolling = 7,
    kFontFma = 8,
    kFontVs = 9,
    // Info fonts fill slots 10 to 34, leaving 35 for the OMI font.
    kFontInfoFirst = 10,  // kPfdInfoSlots
    kFontOmi = 35,
    kFontHsi = 36,
    kFontHsiSmall = 37,
    kFontUserMessageFirst = 38,  // kPfdMessageSlots
    // This is the table size passed to FontTable::reset.
    kPfdFontSlots = 48,
};

// The slots of info field i (PfdInfoField) and of user message n.
inline constexpr ItemSlots kPfdInfoSlots{kStyleInfoFirst, kFontInfoFirst, kPfdInfoFields};
inline constexpr ItemSlots kPfdMessageSlots{kStyleUserMessageFirst, kFontUserMessageFirst,
                                            kPfdUserMessages};
static_assert(kPfdInfoSlots.endsAt(kStyleOmiBackground, kFontOmi));
static_assert(kPfdMessageSlots.endsAt(kPfdStyleSlots, kPfdFontSlots));

}  // namespace zentra
