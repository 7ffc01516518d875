/*
 * Fills the ND's information field values each frame from the snapshot getters. show sets a value
 * and makes the field visible with no condition. showIf chooses the value or a placeholder from a
 * presence test, then applies the field's display condition. The VOR fields of each radio, the ADF
 * fields and the waypoint fields each share one presence test per group, and only the DME distance
 * has its own.
 */
#include "zentra/nd/nd_info_values.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "zentra/draw/display_text.h"
#include "zentra/nd/nd_texts.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

std::wstring format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return toDisplayText(buf);
}

// Whole-number part of a reading; what is not a number reads 0.
std::wstring whole(double v) {
    // Values beyond ±9e15 read 0, which keeps the int64 conversion in range. trunc cuts toward
    // zero, so -12.7 reads "-12".
    if (!std::isfinite(v) || std::fabs(v) > 9e15) return L"0";
    return std::to_wstring(int64_t(std::trunc(v)));
}

void show(InfoItem& f, std::wstring value) {
    f.value = std::move(value);
    f.visible = true;
}

// A field with a condition: the value when present, else the placeholder.
void showIf(InfoItem& f, bool present, std::wstring value, std::wstring placeholder) {
    if (present) {
        f.value = std::move(value);
        f.visible = f.display != DisplayCondition::Never;
    } else {
        f.value = std::move(placeholder);
        f.visible = f.display == DisplayCondition::Always;
    }
}

}  // namespace

void refreshNdInfoFields(std::array<InfoItem, kNdInfoFields>& f, bool haveFlightPlan) {
    show(f[kNdInfoGS], whole(GroundSpeed()));
    show(f[kNdInfoTAS], whole(TrueAirspeed()));
    show(f[kNdInfoTAT], std::to_wstring(TotalAirTemperature()));
    show(f[kNdInfoSAT], std::to_wstring(StaticAirTemperature()));
    show(f[kNdInfoClock], toDisplayText(ZuluClockText()));

    for (int radio = 1; radio <= 2; ++radio) {
        // The Bearing and Distance fields are reached as id + 1 and id + 2, so each radio's three
        // fields must stay consecutive in field order.
        const int id = radio == 1 ? kNdInfoVOR1Id : kNdInfoVOR2Id;
        const bool ident = NavIdent(radio)[0] != '\0';
        showIf(f[size_t(id)], ident, toDisplayText(NavIdent(radio)),
               toDisplayText(radio == 1 ? Nav1FrequencyText() : Nav2FrequencyText()));
        showIf(f[size_t(id + 1)], ident, whole(radio == 1 ? Vor1Bearing() : Vor2Bearing()), L"---");
        const double dme = NavDmeDistance(radio);
        // A DME reading of 0 or more shows even when no ident is received.
        showIf(f[size_t(id + 2)], dme >= 0, format("%.1f", dme), L"---.-");
    }

    const bool adf = AdfSignal() != 0;
    showIf(f[kNdInfoADFId], adf, toDisplayText(AdfIdent()),
           adfFrequencyPlaceholder(AdfFrequencyText()));
    showIf(f[kNdInfoADFBearing], adf, whole(AdfBearing()), L"---");

    const bool waypoint = haveFlightPlan && WaypointId()[0] != '\0';
    showIf(f[kNdInfoWaypointId], waypoint, toDisplayText(WaypointId()), L"----");
    showIf(f[kNdInfoWaypointBearing], waypoint, std::to_wstring(WaypointBearing()), L"---");
    showIf(f[kNdInfoWaypointDistance], waypoint, format("%.1f", WaypointDistance()), L"---.-");
    showIf(f[kNdInfoWaypointETA], waypoint,
           etaText(GroundSpeedMps(), WaypointDistance(), ZuluHour(), ZuluMinute()), L"--:--");

    // "%03.0f" pads the course to three digits, so 5.4 reads "005".
    show(f[kNdInfoCourse], format("%03.0f", double(NavCourse(1))));
}

}  // namespace zentra
