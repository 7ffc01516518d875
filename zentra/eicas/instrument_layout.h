#pragma once
// Where an instrument's parts sit: one centre and one value position per
// engine, the dial radius and the value box. Made while a full redraw is
// due, and again when the engine count changes.
#include <array>

#include "zentra/eicas/eicas_paint.h"
#include "zentra/simdata/sim_snapshot.h"

namespace zentra {

struct InstrumentLayout {
    int engines = -1;  // the engine count the layout was made for; -1: none yet
    std::array<gfx::PointF, kEngineSlots> centres{};
    float radius = 0.0f;
    float valueBoxWidth = 0.0f;
    float valueBoxHeight = 0.0f;
    std::array<gfx::PointF, kEngineSlots> valuePositions{};
};

// An engine instrument gets n cells across its box (n from 0 to 4); a
// system instrument (perEngine false) one centre in its box's middle.
void layoutInstrument(EicasPaint& p, const EicasInstrument& r, bool perEngine, int n,
                      InstrumentLayout& layout);

}  // namespace zentra
