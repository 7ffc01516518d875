#pragma once
// BAR and STACK instruments for one engine: the filled bar or the blocks
// rising from the box's bottom, and the frame around the column.
#include "zentra/eicas/eicas_paint.h"

namespace zentra {

// At most this many blocks a stack draws, whatever its block size.
constexpr int kMaxStackBlocks = 1000;

// The number of whole blocks the value fills.
int stackBlockCount(const EicasInstrument& r, double value);

void drawBar(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, double value);
void drawBlocks(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, double value);
// Drawn when barFrame is set; in the off colour for an engine that is off.
void drawColumnFrame(EicasPaint& p, const EicasInstrument& r, gfx::PointF centre, bool off);

}  // namespace zentra
