#pragma once
// The module's way to the host: the function table the host wrote into
// ImportTable (defined in host_link.cpp), host variables by token and
// calculator expressions.
#include "host/gauge_header.h"
#include "host/panels.h"

GAUGE_EXPORT host::ImportTable ImportTable;

namespace analog {

host::PanelsTable* panels();
// The number value of a host variable; 0 without a host.
double lookupNumber(int token);
// The double result of a calculator expression; 0 without a host or when
// the host cannot evaluate it.
double calculatorNumber(const char* code);

}  // namespace analog
