/*
 * Lays out and paints every PFD element in a fixed order, so later elements draw over earlier
 * ones: the attitude is at the bottom and the info fields and user messages are on top. Layout
 * runs for each element except the speed window, which is laid out only when it is enabled; the
 * altitude window is laid out whatever its flag.
 */
#include "zentra/pfd/pfd_elements.h"

#include "zentra/frame/user_messages.h"
#include "zentra/pfd/marker_beacons.h"
#include "zentra/pfd/pfd_slots.h"
#include "zentra/pfd/radio_altitude.h"

namespace zentra {

void PfdElements::layout(PfdPaint& p, float logicalWidth) {
    const PfdSettings& s = p.settings;
    attitude_.layout(s.attitude);
    speedTape_.layout(s, logicalWidth);
    // The speed window measures text, so it needs the canvas and fonts passed on. Its layout is
    // skipped when the window is off.
    if (s.speed.window) speedWindow_.layout(s, p.canvas, p.fonts);
    altitudeTape_.layout(s, logicalWidth);
    altitudeWindow_.layout(p);
    fma_.layout(p);
    deviation_.layout(s);
    verticalSpeed_.layout(p);
    hsi_.layout(s, p.quality);
    infoFields_.layout(s.info);
}

void PfdElements::paint(PfdPaint& p, const PfdSharedSelections& shared, bool haveFlightPlan) {
    paintAttitude(p);
    paintRadioAltitude(p);
    paintSpeedGroup(p);
    paintAltitudeGroup(p);
    paintAnnunciations(p);
    paintHsi(p);
    paintMarkersAndFields(p, shared, haveFlightPlan);
}

void PfdElements::paintAttitude(PfdPaint& p) const { attitude_.paint(p); }

void PfdElements::paintRadioAltitude(PfdPaint& p) const { drawRadioAltitude(p); }

void PfdElements::paintSpeedGroup(PfdPaint& p) const {
    const SpeedSettings& s = p.settings.speed;
    // A relative speed display is not drawn.
    if (s.mode != SpeedMode::Absolute) return;
    if (s.tape) {
        speedTape_.paint(p);
        // With a tape, the window takes the place of the tape's fixed index, so at most one of the
        // two is drawn. Without a tape, the window alone may appear.
        if (s.window) {
            speedWindow_.paint(p);
        } else {
            speedTape_.paintFixedIndex(p);
        }
    } else if (s.window) {
        speedWindow_.paint(p);
    }
}

void PfdElements::paintAltitudeGroup(PfdPaint& p) const {
    if (p.settings.altitude.tape) altitudeTape_.paint(p);
    if (p.settings.altitude.window) altitudeWindow_.paint(p);
}

void PfdElements::paintAnnunciations(PfdPaint& p) const {
    fma_.paint(p);
    deviation_.paint(p);
    verticalSpeed_.paint(p);
}

void PfdElements::paintHsi(PfdPaint& p) { hsi_.paint(p); }

void PfdElements::paintMarkersAndFields(PfdPaint& p, const PfdSharedSelections& shared,
                                        bool haveFlightPlan) {
    drawMarkerBeacons(p);
    // Refreshed only here, just before painting, so the fields use the selections and flight plan
    // presence taken at the start of this paint.
    infoFields_.refresh(p.settings, shared, haveFlightPlan);
    infoFields_.paint(p);
    drawUserMessages(p.canvas, p.settings.userMessages, kPfdMessageSlots, p.fonts, p.styles,
                     p.format);
}

}  // namespace zentra
