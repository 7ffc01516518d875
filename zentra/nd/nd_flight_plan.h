#pragma once
// Where the ND puts the flight plan: the plan centre index and the
// waypoints' positions about the compass centre.
#include <cstdint>

#include "platform/gfx/types.h"
#include "zentra/draw/gfx_names.h"
#include "zentra/simdata/flight_plan_table.h"

namespace zentra {

// The plan centre index kept within the plan: 0 for an empty plan, else at
// most count - 1.
uint32_t clampPlanCentre(uint32_t index, int count);

// Waypoint labels sit after the waypoint for an offset to the right, end
// before it for one to the left, and are centred on a zero offset.
gfx::StringAlignment waypointLabelAlignment(float offsetX);

// The point for (lat, lon) seen from the reference, in logical units about
// the compass centre (y down): north-up in PLAN mode, else turned so the
// true heading is up.
gfx::PointF waypointScreenPosition(double refLat, double refLon, double lat, double lon,
                                   bool planMode, double trueHeadingRad, float scale);

// Whether the segment from a to b comes within radius of the centre (0, 0):
// legs and waypoints beyond the compass clip are skipped, not drawn unseen.
bool segmentWithin(gfx::PointF a, gfx::PointF b, float radius);

// Every waypoint's screen position: about the waypoint at centre in PLAN
// mode, about the aircraft otherwise. A range of 0 or less leaves them.
void projectFlightPlan(FlightPlanTable& plan, uint32_t centre, bool planMode, double aircraftLat,
                       double aircraftLon, double trueHeadingRad, float scale, float range);

}  // namespace zentra
