#pragma once
// The module's way to the host (host/module_link.h), and the host variables
// it reads by token.
#include "host/module_link.h"

namespace pellix {

using module_link::lookupNumber;
using module_link::panels;

inline constexpr int kTokenSimTime = 604;
inline constexpr int kTokenOnGround = 60;
inline constexpr int kTokenHeightAboveGround = 614;  // metres

}  // namespace pellix
