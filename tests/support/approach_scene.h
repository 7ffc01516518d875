#pragma once
// The approach the full-display paints are measured and recorded on, shared
// so the benchmarks time the very frame the golden records hold.
#include "zentra/simdata/sim_snapshot.h"

namespace test_support {

// An ILS approach at 1000 ft: autopilot coupled, both navaids, outer marker.
inline zentra::SimSnapshot approachScene() {
    zentra::SimSnapshot s;
    s.batteryMaster = 1;  // powered: the colours at full brightness
    s.simTime = 40;
    s.indicatedAirspeed = 148;
    s.trueAirspeed = 156;
    s.groundSpeed = 149;
    s.mach = 0.23;
    s.verticalSpeed = -1000;
    s.indicatedAltitude = s.indicatedAltitudeInt = 3871;
    s.heightAboveLastGround = s.heightAboveLastGroundInt = 1000;
    s.baroSettingInHg = 29.92;
    s.baroSettingMb = 1013.25;
    s.pitchAngle = 1.5;
    s.bankAngle = -3;
    s.heading = 100;
    s.navCourse[0] = 100;
    s.navFlag[0] = s.navFlag[1] = 1;
    s.navDmeDistance[0] = 3.2;
    s.navDmeDistance[1] = 8.1;
    s.vor2Bearing = 48;
    s.adfSignal = 1;
    s.adfRelativeBearing = 14;
    s.hsiCdiNeedle = s.hsiCdiNeedleB = -0.05;
    s.hsiGsiNeedle = 0.1;
    s.hsiCdiValid = s.hsiGsiValid = 1;
    s.hsiToFromFlag = 1;
    s.autopilotOn = s.apApproachHold = s.apNavHold = s.apGlideslopeHold = s.apSpeedHold = 1;
    s.apSpeed = 150;
    s.apHeading = 100;
    s.apAltitude = 6000;
    s.flightDirectorOn = 1;
    s.decisionHeight = 200;
    s.outerMarker = true;
    return s;
}

// One engine running at approach power, fuel in both tanks, flaps and gear
// down: what the engine page shows on that approach.
inline void runEngineOnApproach(zentra::SimSnapshot& s) {
    s.engineCount = 1;
    zentra::EngineSample& e = s.engines[0];
    e.n1 = 61.5;
    e.n2 = 82.8;
    e.egt = 540;
    e.ff = 3340;
    e.oilPress = 60;
    e.oilTemp = 90;
    e.hydPress = 2910;
    e.engineRunning = true;
    s.leftFuel = s.rightFuel = 2200;
    s.totalFuel = 4400;
    s.flapAngle = 20;
    s.gearAllDown = true;
}

}  // namespace test_support
