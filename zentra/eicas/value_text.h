#pragma once
// An instrument's value text: the number as shown, or the engine-off
// character in every place.
#include <string>

#include "zentra/eicas/eicas_paint.h"
#include "zentra/eicas/instrument_layout.h"

namespace zentra {

// Fixed notation with the given decimals (0 to 9 are honoured).
std::wstring fixedText(double value, int decimals);

// The value cut toward zero to a multiple of precision when precision is above 1.
double shownValue(const EicasInstrument& r, double value);

// The text of the widest value: max formatted, a "0" more without
// decimals, every character a '0'.
std::wstring valueBoxText(const EicasInstrument& r);

// The text an engine off shows: max formatted, every character the
// engine-off character.
std::wstring engineOffText(const EicasInstrument& r, unsigned char offChar);

// The value text of one engine at its value position, with its frame.
void drawValueText(EicasPaint& p, const EicasInstrument& r, const InstrumentLayout& layout,
                   int engine, double value, bool running);

}  // namespace zentra
