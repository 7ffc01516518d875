#pragma once
// What each analog instrument shows for a simulation value: the needle
// values, drum positions, pictures and bar offsets its element callbacks
// hand the host. Plain functions of the values, so they are tested alone.
namespace analog {

// Airspeed needle value: the indicated airspeed, never below the floor.
double airspeedNeedle(double iasKt);

// Mach ring turn in degrees: the Mach the ring's table puts at this
// airspeed less the Mach flown, times the ring's degrees per Mach. Below
// the table the table Mach is 0; from its last row (800 kt) on, that row's.
double machRingAngle(double iasKt, double mach);

// Altimeter needle: hundreds of feet, 0 to 10.
double altimeterNeedle(double altitudeFt);

// Drum y values (a drum shows digit d at y = 10 - d). The thousands drum
// rolls over the last hundred feet before each thousand, the ten-thousands
// drum over the last hundred before each ten thousand.
struct AltimeterDrums {
    double tenThousands, thousands, hundreds;
};
AltimeterDrums altimeterDrums(double altitudeFt);

// Indexer picture: 1 climbing faster than 1.5 m/s, 2 sinking faster, 0 else.
double aoaPicture(double verticalSpeedMps);

// A flight director bar: the attitude less the command, held to +-25 degrees.
double flightDirectorBar(double attitude, double command);

// Drum y of the one-digit fuel flow counter (thousands of pounds per hour).
double fuelFlowCounter(double poundsPerHour);

// The units of N1 for the small RPM needle.
double rpmUnits(double n1);

// The barometric setting text, "%5.2f", into buf (at least 16 bytes).
void baroText(double inHg, char* buf, int size);

}  // namespace analog
