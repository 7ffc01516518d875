#pragma once
// The slots of the EICAS's style and font tables, as section "EICAS" fills
// them. The loader (eicas_styles.cpp) and every painter name a slot only
// through these enums.
#include "zentra/config/item_slots.h"
#include "zentra/eicas/eicas_settings.h"

namespace zentra {

enum EicasStyle : int {
    kEicasForeground = 0,
    kEicasBackground = 1,
    kEicasQuadrantNormal = 2,
    kEicasQuadrantDanger = 3,
    kEicasQuadrantOff = 4,
    kEicasNeedleNormal = 5,
    kEicasNeedleDanger = 6,
    kEicasTextNormal = 7,
    kEicasTextDanger = 8,
    kEicasSectorNormal = 9,
    kEicasSectorDanger = 10,
    kEicasPieNormal = 11,
    kEicasPieDanger = 12,
    kEicasFrameNormal = 13,
    kEicasFrameDanger = 14,
    kEicasFrameOff = 15,
    kEicasBarNormal = 16,
    kEicasBarDanger = 17,
    kEicasLabel = 18,
    kEicasLegend = 19,
    kEicasQuadrantBar = 20,
    kEicasThrottleLever = 21,
    kEicasThrottleCommand = 22,
    kEicasUnset = 23,
    kEicasFlapHandle = 24,
    kEicasFlapPosition = 25,
    kEicasCheckList = 26,
    kEicasLowAlert = 27,
    kEicasMediumAlert = 28,
    kEicasHighAlert = 29,
    kEicasInfoFirst = 30,         // kEicasInfoSlots
    kEicasUserMessageFirst = 35,  // kEicasMessageSlots
    kEicasStyleSlots = 45,
};

enum EicasFont : int {
    kEicasFontDigits = 0,
    kEicasFontTicks = 1,
    kEicasFontLabels = 2,
    kEicasFontLegends = 3,
    kEicasFontAlerts = 4,
    kEicasFontInfoFirst = 5,          // kEicasInfoSlots
    kEicasFontUserMessageFirst = 10,  // kEicasMessageSlots
    kEicasFontSlots = 20,
};

// The slots of info item i (EicasInfo) and of user message n.
inline constexpr ItemSlots kEicasInfoSlots{kEicasInfoFirst, kEicasFontInfoFirst, kEicasInfoItems};
inline constexpr ItemSlots kEicasMessageSlots{kEicasUserMessageFirst, kEicasFontUserMessageFirst,
                                              kUserMessages};
static_assert(kEicasInfoSlots.endsAt(kEicasUserMessageFirst, kEicasFontUserMessageFirst));
static_assert(kEicasMessageSlots.endsAt(kEicasStyleSlots, kEicasFontSlots));

}  // namespace zentra
