#pragma once
// A gauge module's link to the host, built into each module that links it
// (orvane, pellix): the exported ImportTable the host writes its function
// table into, and the host calls made through that table. Every call is safe
// while the host has not written the table: it does nothing or gives 0.
#include <cstdint>

#include "host/gauge_header.h"
#include "host/module_var.h"
#include "host/panels.h"

GAUGE_EXPORT host::ImportTable ImportTable;

namespace module_link {

// The host's function table, or null while the host has not written it.
host::PanelsTable* panels();

// A host variable by token, refreshed with lookup_var.
host::ModuleVar lookupVar(int token);
// Its value read as a double, or as the 32-bit integer in its first word.
double lookupNumber(int token);
int32_t lookupInteger(int token);

void sendEvent(uint32_t eventId, uint32_t parameter);
bool panelWindowShown(uint32_t ident);
void togglePanelWindow(uint32_t ident);

// A named variable's id (negative when there is none) and its value.
int32_t namedVariableId(const char* name);
double namedVariableValue(int32_t id);

}  // namespace module_link
