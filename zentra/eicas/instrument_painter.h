#pragma once
// One EICAS instrument drawn from its record by display type: an engine
// instrument once per engine, a system instrument once; then the value
// texts, the label and the legend.
#include "zentra/eicas/eicas_paint.h"
#include "zentra/eicas/instrument_layout.h"
#include "zentra/simdata/data_source.h"

namespace zentra {

// n: the aircraft's engine count (limited to 0 .. 4); the layout is made
// again when a full redraw is due or n has changed.
void drawInstrument(EicasPaint& p, const EicasInstrument& r, const DataSource& source, int n,
                    InstrumentLayout& layout);

}  // namespace zentra
