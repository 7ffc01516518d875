#pragma once
// The slots of the ND's style and font tables, as section "ND" fills them.
// The loader (nd_styles.cpp) and every painter name a slot only through
// these enums.
#include "zentra/config/item_slots.h"
#include "zentra/config/user_message.h"
#include "zentra/nd/nd_settings.h"

namespace zentra {

enum NdStyle : int {
    kNdForeground = 0,
    kNdBackground = 1,
    kNdApArmed = 2,
    kNdApEngaged = 3,
    kNdHeadingForeground = 4,
    kNdHeadingText = 5,
    kNdHeadingWindow = 6,
    kNdHeadingWindowText = 7,
    kNdRangeText = 8,
    kNdHeadingIndex = 9,
    kNdFixIndexes = 10,
    kNdRing = 11,
    kNdRingInvalid = 12,
    kNdVor1Needle = 13,
    kNdCourseNeedle = 14,
    kNdDeviationBar = 15,
    kNdVor2Needle = 16,
    kNdAdfNeedle = 17,
    kNdToFromBackground = 18,
    kNdGpsNeedle = 19,
    kNdHeadingLine = 20,
    kNdHeadingLineHold = 21,
    kNdTrackIndex = 22,
    kNdTrackIndexFill = 23,
    kNdAircraftSymbol = 24,
    kNdWind = 25,
    kNdWindText = 26,
    kNdWaypoint = 27,
    kNdNextWaypoint = 28,
    kNdActiveRoute = 29,
    kNdInactiveRoute = 30,
    kNdInactiveWaypoint = 31,
    kNdTemporaryRoute = 32,
    kNdTemporaryWaypoint = 33,
    kNdSecondaryRoute = 34,
    kNdSecondaryWaypoint = 35,
    kNdUnusedSlot = 36,
    kNdNoPlanMessage = 37,
    kNdNavaid = 38,
    kNdAltitudeArc = 39,
    kNdIlsScale = 40,
    kNdIlsBackground = 41,
    kNdIlsIndicator = 42,
    kNdTcasNormal = 43,
    kNdTcasNear = 44,
    kNdTcasDanger = 45,
    kNdInfoFirst = 46,  // kNdInfoSlots
    kNdUserMessageFirst = 64,
    kNdStyleSlots = 74,
};

enum NdFont : int {
    kNdFontArcLabels = 0,  // + mode: the card labels of ARC, ROSE; PLAN fix letters
    kNdFontRoseLabels = 1,
    kNdFontPlanLabels = 2,
    kNdFontArcSmall = 3,  // + mode: small digits of ARC, ROSE
    kNdFontRoseSmall = 4,
    kNdFontArcWindow = 5,  // + mode: heading window of ARC, ROSE, and PLAN (= font 7)
    kNdFontRoseWindow = 6,
    kNdFontArcRange = 7,  // + mode: range digits of ARC, ROSE, PLAN
    kNdFontRoseRange = 8,
    kNdFontPlanRange = 9,
    kNdFontWind = 10,
    kNdFontFlightPlan = 11,
    kNdFontTcas = 12,
    kNdFontTcasSymbol = 13,
    kNdFontInfoFirst = 14,  // kNdInfoSlots
    kNdFontUserMessageFirst = 32,
    kNdFontSlots = 42,
};

// The slots of info field i (NdInfoField) and of user message n.
inline constexpr ItemSlots kNdInfoSlots{kNdInfoFirst, kNdFontInfoFirst, kNdInfoFields};
inline constexpr ItemSlots kNdMessageSlots{kNdUserMessageFirst, kNdFontUserMessageFirst,
                                           kUserMessages};
static_assert(kNdInfoSlots.endsAt(kNdUserMessageFirst, kNdFontUserMessageFirst));
static_assert(kNdMessageSlots.endsAt(kNdStyleSlots, kNdFontSlots));

// Slot of a mode-indexed font: base + 0 ARC, 1 ROSE, 2 PLAN.
constexpr int ndModeFont(int base, NdMode m) { return base + int(m); }

}  // namespace zentra
