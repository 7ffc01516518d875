#pragma once
// The ND's information fields: names and where their defaults come from,
// one table for the loaders and the drawing.
#include "zentra/nd/nd_settings.h"
#include "zentra/nd/nd_slots.h"

namespace zentra {

struct NdInfoFieldDef {
    const char* name;  // "%s" in the "Info%s..." keys
    int colorSlot;     // style slot whose colour is the default
    int fontFrom;      // field whose font is the default; -1: "Courier" 75 REGULAR
    int anchorFrom;    // field whose alignment and display are the default; -1: centre, ALWAYS
};

inline constexpr NdInfoFieldDef kNdInfoFieldDefs[kNdInfoFields] = {
    {"GS", kNdForeground, -1, -1},
    {"TAS", kNdForeground, -1, -1},
    {"TAT", kNdForeground, -1, -1},
    {"SAT", kNdForeground, -1, -1},
    {"Clock", kNdForeground, -1, -1},
    {"VOR1Id", kNdVor1Needle, -1, -1},
    {"VOR1Bearing", kNdVor1Needle, kNdInfoVOR1Id, kNdInfoVOR1Id},
    {"VOR1Distance", kNdVor1Needle, kNdInfoVOR1Id, kNdInfoVOR1Id},
    {"VOR2Id", kNdVor2Needle, kNdInfoVOR1Id, kNdInfoVOR1Id},
    {"VOR2Bearing", kNdVor2Needle, kNdInfoVOR2Id, kNdInfoVOR2Id},
    {"VOR2Distance", kNdVor2Needle, kNdInfoVOR2Id, kNdInfoVOR2Id},
    {"ADFId", kNdAdfNeedle, kNdInfoVOR1Id, kNdInfoVOR1Id},
    {"ADFBearing", kNdAdfNeedle, kNdInfoADFId, kNdInfoADFId},
    {"WaypointId", kNdGpsNeedle, kNdInfoVOR1Id, kNdInfoVOR1Id},
    {"WaypointBearing", kNdGpsNeedle, kNdInfoVOR1Id, kNdInfoWaypointId},
    {"WaypointDistance", kNdGpsNeedle, kNdInfoVOR1Id, kNdInfoWaypointId},
    {"WaypointETA", kNdGpsNeedle, kNdInfoVOR1Id, kNdInfoWaypointId},
    {"Course", kNdCourseNeedle, kNdInfoVOR1Id, kNdInfoVOR1Id},
};

}  // namespace zentra
