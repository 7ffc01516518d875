#pragma once
// The parts of a QUADRANT or RING dial for one engine: sector, arcs, ticks
// with their labels, needle. Angles in degrees, clockwise from +x.
#include "zentra/eicas/eicas_paint.h"

namespace zentra {

// At most this many ticks a dial draws, whatever its interval.
constexpr int kMaxDialTicks = 1000;

// The value limited to min .. max, less min.
double clampedOffset(const EicasInstrument& r, double value);

// QUADRANT: a pie of radius r; RING: a pie of the needle's end radius
// with the background disc of its start radius inside.
void drawSector(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, float radius,
                double value);
// QUADRANT: the normal and danger arcs.
void drawArcs(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, float radius, bool off);
// Ticks and tick labels, and the extremum tick on the HIGH side.
void drawTicks(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, float radius);
// QUADRANT: the needle at the value.
void drawNeedle(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, float radius,
                double value);

}  // namespace zentra
