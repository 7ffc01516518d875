/*
 * Holds the host tokens, event ids, window ids and unit factors shared by the orvane gauges, and
 * brings lookupInteger and lookupNumber into the orvane namespace.
 */
#pragma once
// The host variables, simulator events and panel windows the orvane gauges
// use, and the module's way to the host (host/module_link.h).
#include <cstdint>

#include "host/module_link.h"

namespace orvane {

using module_link::lookupInteger;
using module_link::lookupNumber;

// Host variable tokens.
inline constexpr int kTokenSimTime = 604;
inline constexpr int kTokenCom1 = 23;  // BCD in the integer value
// COM2, NAV1 and NAV2 are also read with lookupInteger and formatted as BCD by the DED.
inline constexpr int kTokenCom2 = 870;
inline constexpr int kTokenNav1 = 24;
inline constexpr int kTokenNav2 = 27;
inline constexpr int kTokenAutopilotMaster = 103;
inline constexpr int kTokenApAltitude = 109;
inline constexpr int kTokenApHeading = 107;
inline constexpr int kTokenApAirspeed = 116;
inline constexpr int kTokenIndicatedAltitude = 74;
inline constexpr int kTokenHeading = 81;
inline constexpr int kTokenIndicatedAirspeed = 61;
inline constexpr int kTokenAutothrottleArmed = 123;
inline constexpr int kTokenFlightDirector = 792;
inline constexpr int kTokenGpsDrivesNav = 848;
inline constexpr int kTokenAltitudeMetres = 73;
inline constexpr int kTokenGroundSpeed = 551;

// Converts the metre altitude token to feet for the A-A altitude line.
inline constexpr double kFeetPerMetre = 3.2808;
// Scales the ground speed token's value into the knots shown on the A-A speed line.
inline constexpr double kGroundSpeedToKnots = 0.5926355;

// Simulator events.
inline constexpr uint32_t kEventCom1 = 65707;
// The COM and NAV events carry the BCD word from frequencyBcd as their parameter.
inline constexpr uint32_t kEventCom2 = 66442;
inline constexpr uint32_t kEventNav1 = 65708;
inline constexpr uint32_t kEventNav2 = 65709;
// The altitude, heading and airspeed events carry whole values, from a keypad commit or from the
// capture on engagement.
inline constexpr uint32_t kEventApAltitude = 66124;
inline constexpr uint32_t kEventHeadingBug = 66042;
inline constexpr uint32_t kEventApAirspeed = 66037;
// These are sent in this order, interleaved with the target events, when the autopilot engages.
inline constexpr uint32_t kEventApEngage1 = 66103;
inline constexpr uint32_t kEventApEngage2 = 65798;
inline constexpr uint32_t kEventApEngage3 = 65891;
inline constexpr uint32_t kEventAutothrottleToggle = 65860;
inline constexpr uint32_t kEventFlightDirectorOff = 66288;
inline constexpr uint32_t kEventGpsCouplingOff = 66375;

// Panel windows.
inline constexpr uint32_t kWindowAirToGround = 10104;
// The EFIS legends follow whether these windows are shown.
inline constexpr uint32_t kWindowRadarPage = 10200;
inline constexpr uint32_t kWindowMapPage = 10201;

}  // namespace orvane
