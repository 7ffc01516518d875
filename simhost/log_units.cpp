/*
 * Converts logged values into the importer's working units and reads unit names from a log's units
 * line. unitFromText names a unit, sameQuantity decides whether that unit may replace the
 * layout's, and toWorkingUnit then converts each cell.
 */
#include "simhost/log_units.h"

#include <string>

#include "simhost/text_words.h"

namespace simhost {

double toWorkingUnit(double value, LogUnit unit) {
    // Divides by the size of the logged unit in the working unit: 100 km/h gives about 54.0 kt,
    // 1013.25 hPa about 29.92 inHg, and 212 deg F gives 100 deg C. Units already in working units
    // return the value unchanged.
    switch (unit) {
        case LogUnit::KmPerHour:
            return value / 1.852;
        case LogUnit::Metres:
            return value / 0.3048;
        case LogUnit::Hpa:
            return value / 33.8639;
        case LogUnit::Fahrenheit:
            return (value - 32.0) * 5.0 / 9.0;
        case LogUnit::Litres:
        case LogUnit::LitrePerHour:
            return value / 3.785411784;
        default:
            return value;
    }
}

namespace {

// Groups units by what they measure; 0 means no quantity.
int quantityOf(LogUnit u) {
    switch (u) {
        case LogUnit::Knots:
        case LogUnit::KmPerHour:
            return 1;
        case LogUnit::Feet:
        case LogUnit::Metres:
            return 2;
        case LogUnit::InHg:
        case LogUnit::Hpa:
            return 3;
        case LogUnit::Celsius:
        case LogUnit::Fahrenheit:
            return 4;
        case LogUnit::Gallons:
        case LogUnit::Litres:
            return 5;
        case LogUnit::GalPerHour:
        case LogUnit::LitrePerHour:
            return 6;
        case LogUnit::FeetPerMin:
            return 7;
        case LogUnit::Plain:
            return 0;
    }
    return 0;
}

}  // namespace

bool sameQuantity(LogUnit a, LogUnit b) {
    // False whenever a is Plain, so a units-line entry that names no known unit never replaces the
    // layout's unit.
    return quantityOf(a) != 0 && quantityOf(a) == quantityOf(b);
}

LogUnit unitFromText(std::string_view text) {
    struct Name {
        const char* text;
        LogUnit unit;
    };
    // Written as loggers write them, compared without case or blanks.
    static const Name names[] = {
        {"kt", LogUnit::Knots},         {"kts", LogUnit::Knots},
        {"km/h", LogUnit::KmPerHour},   {"kph", LogUnit::KmPerHour},
        {"ft", LogUnit::Feet},          {"ftbaro", LogUnit::Feet},
        {"ftmsl", LogUnit::Feet},       {"ftwgs", LogUnit::Feet},
        {"m", LogUnit::Metres},         {"mmsl", LogUnit::Metres},
        {"fpm", LogUnit::FeetPerMin},   {"ft/min", LogUnit::FeetPerMin},
        {"inch", LogUnit::InHg},        {"inhg", LogUnit::InHg},
        {"hpa", LogUnit::Hpa},          {"mb", LogUnit::Hpa},
        {"degc", LogUnit::Celsius},     {"c", LogUnit::Celsius},
        {"degf", LogUnit::Fahrenheit},  {"f", LogUnit::Fahrenheit},
        {"gal", LogUnit::Gallons},      {"gals", LogUnit::Gallons},
        {"l", LogUnit::Litres},         {"litres", LogUnit::Litres},
        {"gph", LogUnit::GalPerHour},   {"l/h", LogUnit::LitrePerHour},
        {"lph", LogUnit::LitrePerHour},
    };
    // Lowercases the text and drops spaces and tabs, so "deg F" matches "degf"; after that the
    // match is exact, and any other text gives Plain.
    std::string key;
    for (char c : lowerCase(text)) {
        if (c != ' ' && c != '\t') key += c;
    }
    for (const Name& n : names) {
        if (key == n.text) return n.unit;
    }
    return LogUnit::Plain;
}

}  // namespace simhost
