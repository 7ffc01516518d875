#pragma once
// The module's way to the host: the function table the host wrote into
// ImportTable (defined in host_link.cpp), and host variables by token.
#include "host/panels.h"

namespace pellix {

host::PanelsTable* panels();
// The number value of a host variable; 0 without a host.
double lookupNumber(int token);

inline constexpr int kTokenSimTime = 604;
inline constexpr int kTokenOnGround = 60;
inline constexpr int kTokenHeightAboveGround = 614;  // metres

}  // namespace pellix
