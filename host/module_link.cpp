/*
 * Defines the ImportTable that the host writes its function table into, and the host calls. Each
 * call fetches the table through panels() and checks both the table and the needed function
 * pointer before calling. When either is null, lookups give a variable holding only its token with
 * a zeroed value, queries give 0.0, -1 or false, and actions do nothing.
 */
#include "host/module_link.h"

host::ImportTable ImportTable;

namespace module_link {

host::PanelsTable* panels() { return ImportTable.panels.table; }

// The variable starts default-initialised, so without a host, lookupNumber reads 0.0 and
// lookupInteger reads 0.
host::ModuleVar lookupVar(int token) {
    host::ModuleVar var;
    var.id = token;
    host::PanelsTable* p = panels();
    if (p && p->lookupVar) p->lookupVar(&var);
    return var;
}

double lookupNumber(int token) { return lookupVar(token).value.n; }

int32_t lookupInteger(int token) { return lookupVar(token).value.d; }

void sendEvent(uint32_t eventId, uint32_t parameter) {
    host::PanelsTable* p = panels();
    if (p && p->triggerKeyEvent) p->triggerKeyEvent(eventId, parameter);
}

bool panelWindowShown(uint32_t ident) {
    host::PanelsTable* p = panels();
    return p && p->isPanelWindowVisibleIdent && p->isPanelWindowVisibleIdent(ident) != 0;
}

void togglePanelWindow(uint32_t ident) {
    host::PanelsTable* p = panels();
    if (p && p->panelWindowToggle) p->panelWindowToggle(ident);
}

int32_t namedVariableId(const char* name) {
    host::PanelsTable* p = panels();
    return p && p->checkNamedVariable ? p->checkNamedVariable(name) : -1;
}

double namedVariableValue(int32_t id) {
    host::PanelsTable* p = panels();
    return p && p->getNamedVariableValue ? p->getNamedVariableValue(id) : 0.0;
}

}  // namespace module_link
