/*
 * Describes snapshot getters as named CSV columns and formats them. kColumns names each getter
 * through the macros, which record whether it takes an index and which indexes to use; column
 * deduces from the getter's return type whether its value is text. snapshotFields expands that
 * table once into one field per value. snapshotCsvHeader and snapshotCsvRow both walk that same
 * list, so header names and row values keep the same order and count.
 */
#include "zentra/simdata/snapshot_fields.h"

#include <cstdio>
#include <type_traits>

#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

std::string number(double v) {
    char text[40];
    // Ten significant digits: 0.1 gives 0.1, and 12345678901 gives 1.23456789e+10.
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Doubles each quote, CSV style: say "hi" becomes "say ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Integer and bool getter values convert to double here, so true is written as 1.
std::string shown(double value) { return number(value); }
std::string shown(const char* text) { return text; }

// A getter's value, given the index when it takes one.
template <auto Getter>
auto call(int index) {
    // Getters that accept an int are treated as indexed; the others are called with no argument.
    if constexpr (std::is_invocable_v<decltype(Getter), int>) {
        return Getter(index);
    } else {
        return Getter();
    }
}

template <auto Getter>
std::string read(int index) {
    return shown(call<Getter>(index));
}

template <double AircraftPositionRecord::*Member>
std::string readPosition(int) {
    return number(AircraftPosition().*Member);
}

// One getter's columns: one, or count of them for the indexes from first.
struct Column {
    const char* name;
    std::string (*format)(int index);
    int first;
    int count;  // 0: the getter takes no index
    bool isText;
};

template <auto Getter>
constexpr Column column(const char* name, int first = 0, int count = 0) {
    // Only an exact const char* return counts as text, so numbers are never quoted.
    const bool isText = std::is_same_v<decltype(call<Getter>(0)), const char*>;
    return {name, &read<Getter>, first, count, isText};
}

// ENGINE covers indexes 0 to kEngineSlots - 1, RADIO covers 1 and 2, and LEGS covers 0 to
// kGearLegs - 1; ONE and POSITION take no index.
#define ONE(getter) column<&getter>(#getter)
#define ENGINE(getter) column<&getter>(#getter, 0, kEngineSlots)
#define RADIO(getter) column<&getter>(#getter, 1, 2)
#define LEGS(getter) column<&getter>(#getter, 0, kGearLegs)
// Names the column AircraftPosition.latitude and so on, with no index.
#define POSITION(member)                                                                         \
    Column {                                                                                     \
        "AircraftPosition." #member, &readPosition<&AircraftPositionRecord::member>, 0, 0, false \
    }

// In CSV column order.
const Column kColumns[] = {
    // Time, state, air data.
    ONE(SimTime), ONE(OnGround), ONE(EngineCount), ONE(IndicatedAirspeed), ONE(TrueAirspeed),
    ONE(Mach), ONE(MaximumSpeed), ONE(MinimumSpeed), ONE(VerticalSpeed), ONE(IndicatedAltitude),
    ONE(IndicatedAltitudeInt), ONE(HeightAboveLastGround), ONE(HeightAboveLastGroundInt),
    ONE(GroundElevation), ONE(BaroSettingMb), ONE(BaroSettingInHg), ONE(StaticAirTemperature),
    ONE(TotalAirTemperature), ONE(WindSpeed), ONE(WindDirection), ONE(WindDirectionInt),

    // Attitude, heading, motion.
    ONE(PitchAngle), ONE(BankAngle), ONE(Heading), ONE(TrueHeading), ONE(TrueHeadingRad),
    ONE(SlipBall), ONE(GroundSpeed), ONE(GroundSpeedMps), ONE(GpsGroundSpeed), ONE(DriftAngle),
    ONE(FlightPathAngle), POSITION(latitude), POSITION(longitude), POSITION(altitude),

    // Radio navigation.
    ONE(Nav1FrequencyText), ONE(Nav2FrequencyText), ONE(AdfFrequencyText), RADIO(NavIdent),
    RADIO(NavCourse), RADIO(NavDmeDistance), RADIO(NavFlag), ONE(Vor1Bearing), ONE(Vor2Bearing),
    ONE(AdfIdent), ONE(AdfSignal), ONE(AdfRelativeBearing), ONE(AdfBearing), ONE(HsiCdiNeedle),
    ONE(HsiCdiNeedleB), ONE(HsiGsiNeedle), ONE(HsiCdiValid), ONE(HsiGsiValid), ONE(HsiToFromFlag),
    ONE(OuterMarker), ONE(MiddleMarker), ONE(InnerMarker), ONE(GpsDrivesNav), ONE(WaypointId),
    ONE(WaypointDistance), ONE(WaypointBearing), ONE(ZuluHour), ONE(ZuluMinute), ONE(ZuluClockText),

    // Autopilot and flight director.
    ONE(AutopilotOn), ONE(ApWingLeveler), ONE(ApNavHold), ONE(ApHeadingHold), ONE(ApHeading),
    ONE(ApAltitudeHold), ONE(ApAltitude), ONE(ApGlideslopeHold), ONE(ApApproachHold),
    ONE(YawDamper), ONE(ApSpeedHold), ONE(ApSpeed), ONE(ApMachHold), ONE(ApMach),
    ONE(AutothrottleArmed), ONE(FlightDirectorOn), ONE(FlightDirectorPitch),
    ONE(FlightDirectorBank), ONE(DecisionHeight),

    // Airframe and warnings.
    ONE(ParkingBrake), ONE(SpoilersArmed), ONE(SpoilerLeft), ONE(SpoilerRight), ONE(FlapHandle),
    ONE(FlapAngle), ONE(SlatAngle), LEGS(GearState), ONE(GearAllUp), ONE(GearAllDown),
    ONE(LandingLights), ONE(TaxiLights), ONE(DoorOpenA), ONE(DoorOpenB), ONE(DoorOpenC),
    ONE(DoorOpenD), ONE(StallWarning), ONE(OverspeedWarning), ONE(ElecAlertSource),
    ONE(VacuumAlertA), ONE(VacuumAlertB), ONE(OilAlertSource), ONE(HydraulicLost),
    ONE(SeatBeltsSign), ONE(NoSmokingSign),

    // Engines.
    ENGINE(N1), ENGINE(N2), ENGINE(EPR), ENGINE(ITT), ENGINE(FF), ENGINE(FFMetric), ENGINE(Vib),
    ENGINE(Torque), ENGINE(OilQty), ENGINE(EGT), ENGINE(OilTemp), ENGINE(OilPress),
    ENGINE(GeneratorOn), ENGINE(HydPress), ENGINE(HydQty), ENGINE(FuelPress), ENGINE(EngineFire),
    ENGINE(EngineRunning), ENGINE(CEPR), ENGINE(EngineStartCounter),

    // Fuel.
    ONE(LeftFuel), ONE(RightFuel), ONE(CenterFuel), ONE(TotalFuel), ONE(LeftFuelKg),
    ONE(RightFuelKg), ONE(CenterFuelKg), ONE(TotalFuelKg), ONE(ApuRPM), ONE(ApuEGT),

    // Power and lighting.
    ONE(IsPowered), ONE(LightingMode), ONE(IsNightLighting), ONE(IsDuskLighting)};

#undef ONE
#undef ENGINE
#undef RADIO
#undef LEGS
#undef POSITION

}  // namespace

const std::vector<SnapshotField>& snapshotFields() {
    // Built on the first call only; later calls return the same vector.
    static const std::vector<SnapshotField> fields = [] {
        std::vector<SnapshotField> out;
        for (const Column& c : kColumns) {
            // An unindexed getter yields one field named as it stands, and the loop below then
            // runs zero times because count is 0.
            if (c.count == 0) out.push_back({c.name, c.format, 0, c.isText});
            for (int i = c.first; i < c.first + c.count; ++i) {
                // Indexed getters yield one field per index, such as N1(0) or NavIdent(2).
                out.push_back(
                    {std::string(c.name) + "(" + std::to_string(i) + ")", c.format, i, c.isText});
            }
        }
        return out;
    }();
    return fields;
}

std::string snapshotCsvHeader() {
    std::string line;
    for (const SnapshotField& f : snapshotFields()) {
        if (!line.empty()) line += ',';
        line += f.name;
    }
    return line;
}

std::string snapshotCsvRow() {
    std::string line;
    bool first = true;
    for (const SnapshotField& f : snapshotFields()) {
        // The first flag puts commas only between values, matching the header.
        if (!first) line += ',';
        first = false;
        const std::string value = f.format(f.index);
        // Text values are quoted; numbers go in as formatted.
        line += f.isText ? quoted(value) : value;
    }
    return line;
}

}  // namespace zentra
