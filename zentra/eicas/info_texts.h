#pragma once
// The EICAS's five information texts: total fuel, SAT, TAT, gear and
// spoilers, formed anew each frame and drawn at their anchors.
#include <string>

#include "zentra/eicas/eicas_paint.h"

namespace zentra {

// The value text of item i (kEicasInfoTextNames) from the snapshot.
std::wstring eicasInfoValue(int item, UnitSystem units);

// Total fuel in whole tens, cut toward zero: 12345.6 shows 12340.
std::wstring fuelTensText(double fuel);

void drawInfoTexts(EicasPaint& p);

}  // namespace zentra
