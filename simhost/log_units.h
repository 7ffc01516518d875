#pragma once
// Units a flight log's columns come in, and their conversion to the unit the
// importer works in for that quantity (kt, ft, deg C, US gal, ...).
#include <string_view>

namespace simhost {

enum class LogUnit {
    Plain,         // already in the working unit (degrees, MHz, fsd, rpm, psi, ...)
    Knots,         // kt
    KmPerHour,     // km/h -> kt
    Feet,          // ft
    Metres,        // m -> ft
    FeetPerMin,    // fpm
    InHg,          // inHg
    Hpa,           // hPa -> inHg
    Celsius,       // deg C
    Fahrenheit,    // deg F -> deg C
    Gallons,       // US gal
    Litres,        // l -> US gal
    GalPerHour,    // gph
    LitrePerHour,  // l/h -> gph
};

// The value in the working unit of its quantity.
double toWorkingUnit(double value, LogUnit unit);

// Whether a units line's unit may stand in for the layout's: both measure
// the same quantity (a speed for a speed).
bool sameQuantity(LogUnit a, LogUnit b);

// A unit written in a log's units line ("deg F", "kt", "gals", ...); Plain
// when the text names no unit this importer converts.
LogUnit unitFromText(std::string_view text);

}  // namespace simhost
