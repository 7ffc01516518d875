/*
 * Keeps the fixed table of crew alert and status records and keeps the EICAS lists in step with
 * it. The constructor writes each used record's text and level; indexes it never sets keep an
 * empty text and level 0. evaluateAlerts reads the current snapshot through the getters and sets
 * each record's active flag. It then posts a show or a hide for each record whose active flag
 * differs from its shown flag, sending indexes from kAlertRecordCount on as status records.
 */
#include "zentra/simdata/alert_board.h"

#include <algorithm>
#include <cwchar>

#include "zentra/simdata/alert_lists.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr double kOilAlertDelay = 1.0;  // seconds of SimTime the source must hold
constexpr double kLowFuelKg = 2000.0;
constexpr double kMaxGroundSpeed = 195.0;
constexpr double kMaxGearDownSpeed = 210.0;
constexpr double kLowOilPress = 10.0;
constexpr double kLowFuelPress = 2000.0;

// First record of each per-engine group.
constexpr int kEngShut = 5;
constexpr int kEngFire = 9;
constexpr int kGenOff = 19;
constexpr int kEngOilPress = 32;
constexpr int kEngFuelPress = 36;

void set(AlertRecord& r, const wchar_t* text, int level) {
    // The record's text starts zeroed and at most kAlertTextSize - 1 characters are copied, so the
    // last character stays a terminator.
    std::wcsncpy(r.text, text, kAlertTextSize - 1);
    r.level = level;
}

void setEngine(AlertRecord& r, const wchar_t* format, int engineNumber, int level) {
    // The engine number is the slot plus one: slot 0 gives ENG1 SHUT.
    std::swprintf(r.text, kAlertTextSize, format, engineNumber);
    r.level = level;
}

}  // namespace

AlertBoard::AlertBoard() {
    set(records_[0], L"SLRS ARM", 3);
    set(records_[1], L"FUEL QTY", 1);
    for (int k = 0; k < kEngineSlots; ++k) {
        setEngine(records_[kEngShut + k], L"ENG%d SHUT", k + 1, 1);
        setEngine(records_[kEngFire + k], L"ENG%d FIRE", k + 1, 1);
        setEngine(records_[kGenOff + k], L"GEN %d OFF", k + 1, 2);
        setEngine(records_[kEngOilPress + k], L"ENG%d OIL PRESS", k + 1, 1);
        setEngine(records_[kEngFuelPress + k], L"ENG%d FUEL PRESS", k + 1, 2);
    }
    set(records_[13], L"DOOR", 1);
    set(records_[14], L"MAX SPD", 2);
    set(records_[15], L"STALL", 1);
    set(records_[16], L"OVERSPD", 1);
    set(records_[17], L"LDG GEAR DN", 3);
    set(records_[18], L"MAX SPD", 2);
    set(records_[25], L"ELEC", 1);
    set(records_[26], L"VACUUM", 1);
    set(records_[27], L"VACUUM", 2);
    set(records_[28], L"OIL", 2);
    set(records_[29], L"HYD", 1);
    set(records_[30], L"LDG LGTS", 3);
    set(records_[31], L"TAXI LGTS", 3);
    set(records_[40], L"SEAT BELTS", 3);
    set(records_[41], L"NO SMOKING", 3);
    set(records_[42], L"PRK BRK SET", 3);
    set(records_[43], L"SPLRS", 3);
}

void AlertBoard::evaluateAlerts(AlertLists* lists) {
    // The OIL timer runs on simulation time, so a paused simulation delays it.
    const double now = SimTime();
    bool oil = false;
    if (OilAlertSource() != 0) {
        if (!oilTiming_) {
            oilTiming_ = true;
            oilSince_ = now;
        }
        // Active only once the source has held for more than the delay: a source first seen at
        // SimTime 100.0 raises OIL at the first frame after 101.0.
        oil = oilSince_ + kOilAlertDelay < now;
    } else {
        // Any frame with the source clear restarts the timing from the next nonzero frame.
        oilTiming_ = false;
    }

    const bool onGround = OnGround() != 0;
    // Shadows the text setter above; this one only sets the active flag.
    auto set = [this](int index, bool active) { records_[index].active = active; };
    set(0, SpoilersArmed() != 0);
    set(1, TotalFuelKg() < kLowFuelKg);
    set(13, (DoorOpenA() || DoorOpenB() || DoorOpenC() || DoorOpenD()) && !onGround);
    set(14, onGround && GpsGroundSpeed() > kMaxGroundSpeed);
    set(15, StallWarning() != 0);
    set(16, OverspeedWarning() != 0);
    set(17, GearAllDown());
    set(18, GearAllDown() && IndicatedAirspeed() > kMaxGearDownSpeed);
    set(25, ElecAlertSource() != 0);
    set(26, VacuumAlertA() != 0);
    set(27, VacuumAlertB() != 0);
    set(28, oil);
    set(29, HydraulicLost());
    set(30, LandingLights() != 0);
    set(31, TaxiLights() != 0);
    set(40, SeatBeltsSign() != 0);
    set(41, NoSmokingSign() != 0);
    set(42, ParkingBrake() != 0);
    set(43, SpoilerLeft() > 0.0 && SpoilerRight() > 0.0);
    // Engines the aircraft does not have keep their flags.
    const int engines = std::clamp(EngineCount(), 0, kEngineSlots);
    // Only engines the snapshot reports are updated; a negative count updates none.
    for (int k = 0; k < engines; ++k) {
        set(kEngShut + k, !EngineRunning(k) && !onGround);
        set(kEngFire + k, EngineFire(k) != 0);
        set(kGenOff + k, GeneratorOn(k) == 0);
        set(kEngOilPress + k, OilPress(k) < kLowOilPress);
        set(kEngFuelPress + k, FuelPress(k) < kLowFuelPress);
    }

    if (lists == nullptr) return;
    // Records 42 and 43, PRK BRK SET and SPLRS, are the status records.
    for (int i = 0; i < size(); ++i) {
        AlertRecord& r = records_[i];
        const bool status = i >= kAlertRecordCount;
        if (r.active && !r.shown) {
            status ? lists->showStatus(r) : lists->showAlert(r);
        } else if (r.shown && !r.active) {
            status ? lists->hideStatus(r) : lists->hideAlert(r);
        }
    }
}

void AlertBoard::forgetShown() {
    for (AlertRecord& r : records_) r.shown = false;
}

}  // namespace zentra
