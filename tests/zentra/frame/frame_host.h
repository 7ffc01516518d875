/*
 * Constructing a FrameHost makes it the host that current() returns. It then fills its PanelsTable
 * with lambdas that capture nothing and read the host's fields through current(), and points
 * ImportTable.panels.table at that table. Destruction clears both pointers. The callbacks answer
 * from whichever host was built last, so only one should exist at a time. Copying is deleted
 * because the table's address and current() both refer to this object.
 */
#pragma once
// A host stand-in for the display frame: the view mode, which panel windows
// are visible, named variables and named blocks, installed into the module's
// ImportTable.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/panels.h"
#include "zentra/host_access/host_access.h"

namespace zentra::frame_test {

struct FrameHost {
    int viewMode = 1;
    // Ident 0 starts visible; tests empty the set to hide every window.
    std::set<uint32_t> visibleWindows{0};
    std::map<std::string, double> named;
    std::map<std::string, void*> blocks;  // what initialize-var-by-name hands out

    host::PanelsTable table;

    // The lambdas capture nothing, so they reach the live host through this static.
    static FrameHost*& current() {
        static FrameHost* host = nullptr;
        return host;
    }

    FrameHost() {
        current() = this;
        table.executeCalculatorCode = [](const char* code, double* f, int32_t* i,
                                         const char**) -> int32_t {
            // Only this exact query is answered; any other code returns 0 and leaves both outputs
            // untouched.
            if (std::string(code) != "(P:ACTIVE VIEW MODE, number)") return 0;
            if (f) *f = current()->viewMode;
            if (i) *i = current()->viewMode;
            return 1;
        };
        table.isPanelWindowVisibleIdent = [](uint32_t ident) -> int32_t {
            return current()->visibleWindows.count(ident) ? 1 : 0;
        };
        table.checkNamedVariable = [](const char* name) -> int32_t {
            auto& m = current()->named;
            auto it = m.find(name);
            // The id is the name's position in key order, e.g. with names "a" and "b", "b" gets 1;
            // -1 when the name is absent.
            return it == m.end() ? -1 : int32_t(std::distance(m.begin(), it));
        };
        table.getNamedVariableValue = [](int32_t id) -> double {
            auto& m = current()->named;
            // An id outside the map reads as 0.0.
            if (id < 0 || id >= int32_t(m.size())) return 0.0;
            return std::next(m.begin(), id)->second;
        };
        table.initializeVarByName = [](host::ModuleVar* var, const char* name) {
            auto& m = current()->blocks;
            auto it = m.find(name);
            var->varPtr = it == m.end() ? nullptr : it->second;
        };
        ImportTable.panels.table = &table;
    }
    ~FrameHost() {
        ImportTable.panels.table = nullptr;
        current() = nullptr;
    }
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;
};

}  // namespace zentra::frame_test
