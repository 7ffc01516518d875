#pragma once
// Every element of the PFD, laid out together and painted in the PFD's paint
// order. PfdDisplay owns what the whole display shares (configuration load,
// style and font tables, brightness, canvas, logical space, the shared data
// block); this class owns the elements themselves, their layout state and
// the order they are drawn in, so each element has exactly one owner.
#include "zentra/pfd/altitude_tape.h"
#include "zentra/pfd/altitude_window.h"
#include "zentra/pfd/attitude_display.h"
#include "zentra/pfd/deviation_display.h"
#include "zentra/pfd/hsi_display.h"
#include "zentra/pfd/info_fields.h"
#include "zentra/pfd/mode_annunciator.h"
#include "zentra/pfd/speed_tape.h"
#include "zentra/pfd/speed_window.h"
#include "zentra/pfd/vertical_speed.h"

namespace zentra {

class PfdElements {
  public:
    // After a layout change; measures text, so it needs the canvas scaled to
    // the logical space.
    void layout(PfdPaint& p, float logicalWidth);

    // The paint order: attitude, radio altitude, speed group, altitude
    // group, annunciations, HSI, then markers and fields.
    void paint(PfdPaint& p, const PfdSharedSelections& shared, bool haveFlightPlan);

    // The steps of the paint order, one group at a time.
    void paintAttitude(PfdPaint& p) const;
    void paintRadioAltitude(PfdPaint& p) const;
    void paintSpeedGroup(PfdPaint& p) const;
    void paintAltitudeGroup(PfdPaint& p) const;
    // Mode annunciator, deviation scales, vertical speed.
    void paintAnnunciations(PfdPaint& p) const;
    void paintHsi(PfdPaint& p);
    // Marker beacons, info fields (refreshed from the snapshot) and user messages.
    void paintMarkersAndFields(PfdPaint& p, const PfdSharedSelections& shared, bool haveFlightPlan);

    const AttitudeDisplay& attitude() const { return attitude_; }
    const SpeedTape& speedTape() const { return speedTape_; }
    const SpeedWindow& speedWindow() const { return speedWindow_; }
    const AltitudeTape& altitudeTape() const { return altitudeTape_; }
    const InfoFields& infoFields() const { return infoFields_; }

  private:
    AttitudeDisplay attitude_;
    SpeedTape speedTape_;
    SpeedWindow speedWindow_;
    AltitudeTape altitudeTape_;
    AltitudeWindow altitudeWindow_;
    ModeAnnunciator fma_;
    DeviationDisplay deviation_;
    VerticalSpeedIndicator verticalSpeed_;
    HsiDisplay hsi_;
    InfoFields infoFields_;
};

}  // namespace zentra
