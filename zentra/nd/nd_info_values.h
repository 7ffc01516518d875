#pragma once
// The values of the ND's information fields, read from the calling thread's
// snapshot on every frame, and whether each field shows.
#include <array>

#include "zentra/config/info_item.h"
#include "zentra/nd/nd_settings.h"

namespace zentra {

// Fills every field's value and visible flag in field order. A field with a
// condition shows its value when the condition holds (unless NEVER) and its
// placeholder otherwise (only when ALWAYS); the others always show.
// haveFlightPlan: the plan this frame draws has at least one waypoint.
void refreshNdInfoFields(std::array<InfoItem, kNdInfoFields>& fields, bool haveFlightPlan);

}  // namespace zentra
