/*
 * Describes the column layout of one avionics data logger's log: its name, the headers of the
 * local date, local time and UTC offset columns, each numeric column's header with the field it
 * feeds, its unit and a spike limit, and the text columns with their LogText. Readers elsewhere
 * look columns up by these header strings, so a header here must match the log's exactly, spaces
 * included.
 */
#include "simhost/log_layout.h"

namespace simhost {

// The table is a function-local static, built once on the first call, and C++ runs that
// construction only once even when first calls race; nonzero spike limits appear only on the
// altitudes (500 ft) and the airspeeds and ground speed (40 kt), every other column has 0.
const LogLayout& dataLoggerLayout() {
    using F = LogField;
    using U = LogUnit;
    // Spike limits: more than any light aircraft changes in one second.
    static const LogLayout layout = {
        "avionics data logger",
        "Lcl Date",
        "Lcl Time",
        "UTCOfst",
        {
            {"Latitude", F::Latitude, U::Plain, 0},
            {"Longitude", F::Longitude, U::Plain, 0},
            {"AltB", F::BaroAltitude, U::Feet, 500},
            {"BaroA", F::Baro, U::InHg, 0},
            {"AltMSL", F::MslAltitude, U::Feet, 500},
            {"AltGPS", F::GpsAltitude, U::Feet, 500},
            {"OAT", F::Oat, U::Celsius, 0},
            {"IAS", F::Ias, U::Knots, 40},
            {"TAS", F::Tas, U::Knots, 40},
            {"GndSpd", F::GroundSpeed, U::Knots, 40},
            {"VSpd", F::VerticalSpeed, U::FeetPerMin, 0},
            {"Pitch", F::Pitch, U::Plain, 0},
            {"Roll", F::Roll, U::Plain, 0},
            {"HDG", F::Heading, U::Plain, 0},
            {"TRK", F::Track, U::Plain, 0},
            {"MagVar", F::MagVar, U::Plain, 0},
            {"WndSpd", F::WindSpeed, U::Knots, 0},
            {"WndDr", F::WindDirection, U::Plain, 0},
            {"WptDst", F::WaypointDistance, U::Plain, 0},
            {"WptBrg", F::WaypointBearing, U::Plain, 0},
            {"NAV1", F::Nav1, U::Plain, 0},
            {"NAV2", F::Nav2, U::Plain, 0},
            {"COM1", F::Com1, U::Plain, 0},
            {"COM2", F::Com2, U::Plain, 0},
            {"HCDI", F::Hcdi, U::Plain, 0},
            {"VCDI", F::Vcdi, U::Plain, 0},
            {"CRS", F::Course, U::Plain, 0},
            {"FQtyL", F::FuelLeft, U::Gallons, 0},
            {"FQtyR", F::FuelRight, U::Gallons, 0},
            {"E1 FFlow", F::FuelFlow, U::GalPerHour, 0},
            {"E1 OilT", F::OilTemp, U::Fahrenheit, 0},
            {"E1 OilP", F::OilPressure, U::Plain, 0},
            {"E1 RPM", F::Rpm, U::Plain, 0},
            {"E1 EGT1", F::Egt1, U::Fahrenheit, 0},
            {"E1 EGT2", F::Egt2, U::Fahrenheit, 0},
            {"E1 EGT3", F::Egt3, U::Fahrenheit, 0},
            {"E1 EGT4", F::Egt4, U::Fahrenheit, 0},
            {"E1 CHT1", F::Cht1, U::Fahrenheit, 0},
            {"E1 CHT2", F::Cht2, U::Fahrenheit, 0},
            {"E1 CHT3", F::Cht3, U::Fahrenheit, 0},
            {"E1 CHT4", F::Cht4, U::Fahrenheit, 0},
            {"volt1", F::Volts, U::Plain, 0},
            {"amp1", F::Amps, U::Plain, 0},
            {"AfcsOn", F::AfcsOn, U::Plain, 0},
        },
        {
            {"AtvWpt", LogText::ActiveWaypoint},
            {"HSIS", LogText::HsiSource},
            {"RollM", LogText::RollMode},
            {"PitchM", LogText::PitchMode},
        },
    };
    // Every caller gets a reference to this one table, which lives until the program ends.
    return layout;
}

}  // namespace simhost
