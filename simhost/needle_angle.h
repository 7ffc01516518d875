#pragma once
// Where a needle points: the angle the host turns its bitmap by, in degrees
// clockwise. A needle bitmap drawn pointing right (east) points along the
// table: with a table the needle points from its pivot at the table point of
// its value, the direction interpolated between neighbouring pairs and held
// at the table's ends; without a table the value is the angle itself.
#include "host/elements.h"

namespace simhost {

// Angles along a table are continuous (no jump at north), so a needle turns
// along its scale, never across the gap between its ends.
double needleRotation(const host::Needle& needle, double value);

// One host tick of a needle from `previous` toward `target`, at most
// maxPerTick degrees (0 or less: no limit).
double turnToward(double previous, double target, double maxPerTick);

}  // namespace simhost
