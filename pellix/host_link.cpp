/*
 * Defines and exports the ImportTable the host fills in, and reads host numbers through its panels
 * table.
 */
#include "pellix/host_link.h"

#include "host/gauge_header.h"

GAUGE_EXPORT host::ImportTable ImportTable;
host::ImportTable ImportTable;

namespace pellix {

host::PanelsTable* panels() { return ImportTable.panels.table; }

double lookupNumber(int token) {
    host::PanelsTable* p = panels();
    // Without a table or its lookup function every token reads 0.0.
    if (!p || !p->lookupVar) return 0.0;
    host::ModuleVar var;
    var.id = token;
    p->lookupVar(&var);
    return var.value.n;
}

}  // namespace pellix
