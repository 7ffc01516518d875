#pragma once
// What a flight log's columns hold: a layout names, for one logger's CSV, the
// column of each quantity the importer knows and the unit it is logged in.
// Another logger or airframe is another layout table; the cleaning, the
// derivations and the scenario writing stay as they are.
#include <string>
#include <vector>

#include "simhost/log_units.h"

namespace simhost {

// The numeric quantities of one log row, in the importer's working units.
enum class LogField {
    Latitude,
    Longitude,     // degrees
    BaroAltitude,  // ft, altimeter
    Baro,          // inHg
    MslAltitude,
    GpsAltitude,  // ft
    Oat,          // deg C
    Ias,
    Tas,
    GroundSpeed,    // kt
    VerticalSpeed,  // ft/min
    Pitch,
    Roll,  // degrees, nose up / right wing down
    Heading,
    Track,
    MagVar,  // degrees; heading magnetic, variation east
    WindSpeed,
    WindDirection,     // kt, degrees true from
    WaypointDistance,  // nm
    WaypointBearing,   // degrees magnetic
    Nav1,
    Nav2,
    Com1,
    Com2,  // MHz
    Hcdi,
    Vcdi,    // full-scale deflection
    Course,  // degrees magnetic
    FuelLeft,
    FuelRight,    // US gal
    FuelFlow,     // gph
    OilTemp,      // deg C
    OilPressure,  // psi
    Rpm,          // rpm
    Egt1,
    Egt2,
    Egt3,
    Egt4,  // deg C
    Cht1,
    Cht2,
    Cht3,
    Cht4,  // deg C
    Volts,
    Amps,
    AfcsOn,  // 0 or 1
    Count
};
inline constexpr int kLogFieldCount = static_cast<int>(LogField::Count);

// The text quantities.
enum class LogText { ActiveWaypoint, HsiSource, RollMode, PitchMode, Count };
inline constexpr int kLogTextCount = static_cast<int>(LogText::Count);

struct LogColumn {
    const char* name;  // as in the header, compared after trimming blanks
    LogField field;
    LogUnit unit;       // the layout's unit; a units line naming the same quantity wins
    double spikeLimit;  // a lone one-row jump beyond this is a glitch (0: never)
};

struct LogTextColumn {
    const char* name;
    LogText text;
};

struct LogLayout {
    std::string name;
    const char* dateColumn;       // yyyy-mm-dd (optional)
    const char* timeColumn;       // hh:mm:ss (required)
    const char* utcOffsetColumn;  // [+-]hh:mm (optional)
    std::vector<LogColumn> columns;
    std::vector<LogTextColumn> texts;
};

// The common one-second avionics data-logger CSV.
const LogLayout& dataLoggerLayout();

}  // namespace simhost
