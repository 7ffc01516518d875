/*
 * Turns raw simulation values into needle values, drum positions, picture numbers and bar offsets.
 * The functions are plain and stateless, taking only their arguments and layout constants. The
 * altimeter drums and the fuel flow counter use the same convention: digit d shows at y = 10 - d,
 * so the y value falls as the reading rises.
 */
#include "analog/gauge_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analog/analog_layout.h"

namespace analog {

// Values at or below kAirspeedFloor return the floor itself.
double airspeedNeedle(double iasKt) { return iasKt <= kAirspeedFloor ? kAirspeedFloor : iasKt; }

double machRingAngle(double iasKt, double mach) {
    double tableMach = 0.0;
    constexpr int rows = sizeof(kMachTable) / sizeof(kMachTable[0]);
    // From the last row on the ring holds its last Mach: dropping to 0 there
    // would spin the ring most of a turn between 799 and 800 kt.
    if (iasKt >= kMachTable[rows - 1].ias) tableMach = kMachTable[rows - 1].mach;
    // Finds the row pair that brackets the airspeed and interpolates linearly. With rows at 300 kt
    // 0.5 and 400 kt 0.7, 350 kt gives 0.6. Below the first row nothing matches and tableMach
    // stays 0.
    for (int i = 0; i + 1 < rows; ++i) {
        const MachRow lo = kMachTable[i], hi = kMachTable[i + 1];
        if (iasKt >= lo.ias && iasKt < hi.ias) {
            tableMach = lo.mach + (iasKt - lo.ias) / (hi.ias - lo.ias) * (hi.mach - lo.mach);
            break;
        }
    }
    // The turn is positive when the table Mach exceeds the Mach flown.
    return (tableMach - mach) * kMachRingDegreesPerMach;
}

// 12,345 ft gives 345 and then 3.45. A negative altitude gives a negative value, because fmod
// keeps the sign.
double altimeterNeedle(double altitudeFt) { return std::fmod(altitudeFt, 1000.0) * 0.01; }

AltimeterDrums altimeterDrums(double altitudeFt) {
    // For 12,950 ft: h = 9.5 and roll = 0.5, the thousands digit is 2, and thousandsRolling is
    // false. The drums read 0.5, 7.5 and 9, so the thousands drum is halfway to 3. At 19,950 ft
    // thousandsRolling is true and the ten-thousands drum reads 8.5.
    const double h = std::fmod(altitudeFt * 0.01, 10.0);
    const double roll = h > 9.0 ? h - 9.0 : 0.0;
    // Whole parts cut toward zero; remainders keep the dividend's sign.
    const double thousands = std::fmod(std::trunc(altitudeFt * 0.001), 10.0);
    const double tenThousands = std::fmod(std::trunc(altitudeFt * 0.0001), 10.0);
    const bool thousandsRolling = std::fmod(altitudeFt * 0.001, 10.0) > 9.0;
    AltimeterDrums d;
    d.hundreds = 10.0 - h;
    d.thousands = 10.0 - thousands - roll;
    d.tenThousands = 10.0 - tenThousands - (thousandsRolling ? roll : 0.0);
    return d;
}

// The comparisons are strict, so exactly plus or minus the threshold shows the level picture.
double aoaPicture(double verticalSpeedMps) {
    if (verticalSpeedMps > kAoaThreshold) return 1.0;
    if (verticalSpeedMps < -kAoaThreshold) return 2.0;
    return 0.0;
}

double flightDirectorBar(double attitude, double command) {
    // Attitude 10 with command 40 gives -30, which is clamped to -kFdLimit.
    return std::clamp(attitude - command, -kFdLimit, kFdLimit);
}

double fuelFlowCounter(double poundsPerHour) {
    // 8500 pph gives 10 - 8.5 = 1.5. 0 pph gives 10, and 10,000 pph wraps to 10 as well.
    return 10.0 - std::fmod(poundsPerHour * 0.001, 10.0);
}

// N1 92.5 gives 2.5.
double rpmUnits(double n1) { return std::fmod(n1, 10.0); }

// snprintf cuts the text to size, always leaving it terminated.
void baroText(double inHg, char* buf, int size) { std::snprintf(buf, size_t(size), "%5.2f", inHg); }

}  // namespace analog
