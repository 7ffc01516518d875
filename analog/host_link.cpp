/*
 * Defines the import table the host fills and reaches the host through its panels table.
 * lookupNumber fills a variable by token; calculatorNumber evaluates an expression. Both return 0
 * when the table or the needed function is absent.
 */
#include "analog/host_link.h"

host::ImportTable ImportTable;

namespace analog {

host::PanelsTable* panels() { return ImportTable.panels.table; }

double lookupNumber(int token) {
    host::PanelsTable* p = panels();
    if (!p || !p->lookupVar) return 0.0;
    host::ModuleVar var;
    var.id = token;
    // The host fills var.value; only its number is read.
    p->lookupVar(&var);
    return var.value.n;
}

double calculatorNumber(const char* code) {
    host::PanelsTable* p = panels();
    if (!p || !p->executeCalculatorCode) return 0.0;
    double value = 0.0;
    int32_t whole = 0;
    const char* text = nullptr;
    // Only the double result is used; the integer and text results are discarded.
    return p->executeCalculatorCode(code, &value, &whole, &text) ? value : 0.0;
}

}  // namespace analog
