/*
 * Resolves a named host variable's id lazily through module_link and reads its value by that id.
 */
#include "orvane/named_value.h"

#include "host/module_link.h"

namespace orvane {

int32_t NamedValue::id() {
    // Any kept id below 1 counts as not found, so each call asks the host again until a positive
    // id comes back.
    if (id_ < 1) id_ = module_link::namedVariableId(name_);
    return id_;
}

std::optional<double> NamedValue::value() {
    const int32_t found = id();
    if (found < 0) return std::nullopt;
    return module_link::namedVariableValue(found);
}

std::optional<double> NamedValue::targetValue() {
    if (id() < 1) return std::nullopt;
    const double v = module_link::namedVariableValue(id_);
    if (!(v > 0.0)) return std::nullopt;
    return v;
}

}  // namespace orvane
