/*
 * Draws the DED: a page tag, three labels and three values as green text fields over the
 * transparent DED bitmap. Each callback picks its text from moduleState().page and, while an entry
 * of the matching mode runs, from the scratchpad. The Autopilot and A-A values read the host
 * tokens bound to each field's sources, and the A-A lines also read the radar target's named
 * values. dedService refreshes the cached radio texts and runs the voice warnings once per new sim
 * time, while the value callbacks only read those texts.
 */
#include "orvane/ded_gauge.h"

#include <string>

#include "host/gauge_routines.h"
#include "host/radar_variables.h"
#include "orvane/frequency_format.h"
#include "orvane/gauge_parts.h"
#include "orvane/host_values.h"
#include "orvane/module_state.h"
#include "orvane/named_value.h"
#include "orvane/orvane_layout.h"
#include "orvane/radar_texts.h"
#include "orvane/voice/voice_warnings.h"
#include "platform/win32/resources.h"

namespace orvane {
namespace {

NamedValue gTargetDistance{host::kRadarTargetDistanceName};
NamedValue gTargetSpeed{host::kRadarTargetSpeedName};
NamedValue gTargetAltitude{host::kRadarTargetAltitudeName};

// Loads its sounds from this module's resources at its first run.
VoiceWarnings gVoices{platform::win32::moduleOf(&gTargetDistance)};

// Callbacks receive an element header; this reads it as the StringField it heads, to reach the
// token sources bound by dedField.
const host::StringField& field(host::ElementHeader* e) {
    return *reinterpret_cast<const host::StringField*>(e);
}

// Each field's text lives here until its next call.
const char* show(std::string& buffer, std::string text) {
    // Each value callback passes its own static buffer, so the returned pointer stays valid until
    // that same callback runs again.
    buffer = std::move(text);
    return buffer.c_str();
}

std::string numberText(double v) {
    char text[64];
    // Rounds to a whole number: 2499.6 shows as 2500.
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

// A value line: the scratchpad while its entry runs, else the value.
std::string entryOr(EntryMode mode, const std::string& value) {
    const ModuleState& s = moduleState();
    return s.entry == mode ? s.scratchpad : value;
}

const char* tagText(host::ElementHeader* e) {
    switch (moduleState().page) {
        case DedPage::Com:
            return "COM";
        case DedPage::Nav:
            return "NAV";
        case DedPage::Autopilot:
            // The field's first source is the autopilot master token, so the tag gains a star
            // while the master is non-zero.
            return field(e).source.value.n != 0.0 ? "AP*" : "AP";
        case DedPage::AirToAir:
            return "A-A";
    }
    return "";
}

template <int Line>
const char* labelText(host::ElementHeader*) {
    static constexpr const char* kLabels[4][3] = {
        {"VHF1", "VHF2", ""}, {"NAV1", "NAV2", ""}, {"ALT", "HDG", "SPD"}, {"DIST", "SPD", "ALT"}};
    return kLabels[static_cast<int>(moduleState().page)][Line];
}

const char* value1Text(host::ElementHeader* e) {
    static std::string text;
    const ModuleState& s = moduleState();
    switch (s.page) {
        case DedPage::Com:
            return show(text, entryOr(EntryMode::Com1, s.com1Text));
        case DedPage::Nav:
            return show(text, entryOr(EntryMode::Nav1, s.nav1Text));
        case DedPage::Autopilot:
            // Shows the autopilot altitude target bound to this field's first source.
            return show(text, entryOr(EntryMode::Alt, numberText(field(e).source.value.n)));
        case DedPage::AirToAir:
            return show(text, targetDistanceText(gTargetDistance.targetValue()));
    }
    return "";
}

const char* value2Text(host::ElementHeader* e) {
    static std::string text;
    const ModuleState& s = moduleState();
    const host::StringField& f = field(e);  // heading setting, indicated airspeed
    switch (s.page) {
        case DedPage::Com:
            return show(text, entryOr(EntryMode::Com2, s.com2Text));
        case DedPage::Nav:
            return show(text, entryOr(EntryMode::Nav2, s.nav2Text));
        case DedPage::Autopilot:
            return show(text, entryOr(EntryMode::Hdg, numberText(f.source.value.n)));
        case DedPage::AirToAir:
            // Own speed passed with the target is the ground-speed token scaled by
            // kGroundSpeedToKnots, plus indicated airspeed from the second source.
            return show(text, targetSpeedText(gTargetSpeed.targetValue(),
                                              lookupNumber(kTokenGroundSpeed) * kGroundSpeedToKnots,
                                              f.source2.value.n));
    }
    return "";
}

const char* value3Text(host::ElementHeader* e) {
    static std::string text;
    const ModuleState& s = moduleState();
    const host::StringField& f = field(e);  // airspeed setting, indicated altitude
    switch (s.page) {
        case DedPage::Com:
        case DedPage::Nav:
            return "";
        case DedPage::Autopilot:
            return show(text, entryOr(EntryMode::Spd, numberText(f.source.value.n)));
        case DedPage::AirToAir:
            // Own altitude goes from metres to feet (1000 m gives 3280.8 ft), with indicated
            // altitude from the second source.
            return show(text, targetAltitudeText(gTargetAltitude.targetValue(),
                                                 lookupNumber(kTokenAltitudeMetres) * kFeetPerMetre,
                                                 f.source2.value.n));
    }
    return "";
}

constexpr uint32_t kFieldFlags = 0x7;

host::StringField dedField(int x, int y, int chars, host::StringCallback callback, int var1 = 0,
                           int var2 = 0) {
    // Every DED field gets the same 100 by 12 box at its own position; the lines are 10 units
    // apart.
    host::StringField f = textField({x, y, 100, 12}, chars, kFieldFlags, callback);
    f.foreColor = 0x00FF00;
    f.backColor = 0x000000;
    f.fontName = "Tahoma";
    f.fontWeight = 900;
    f.source = token(var1);
    f.source2 = token(var2);
    // The lines are columns: tag, label, value, each from its left edge.
    f.align = host::TextAlign::Left;
    return f;
}

host::StringField gTag = dedField(10, 10, 3, tagText, kTokenAutopilotMaster);
host::StringField gLabel1 = dedField(50, 10, 5, labelText<0>);
host::StringField gLabel2 = dedField(50, 20, 5, labelText<1>);
host::StringField gLabel3 = dedField(50, 30, 5, labelText<2>);
host::StringField gValue1 = dedField(90, 10, 7, value1Text, kTokenApAltitude);
host::StringField gValue2 =
    dedField(90, 20, 7, value2Text, kTokenApHeading, kTokenIndicatedAirspeed);
host::StringField gValue3 =
    dedField(90, 30, 7, value3Text, kTokenApAirspeed, kTokenIndicatedAltitude);

host::ElementHeader* gChildren[] = {&gTag.header,    &gLabel1.header, &gLabel2.header,
                                    &gLabel3.header, &gValue1.header, &gValue2.header,
                                    &gValue3.header, nullptr};
// Transparency lets the all-black DED bitmap show what lies behind it; the text fields are its
// children, listed in the null-terminated gChildren.
host::StaticImage gBackground = background(kDedBitmap.id, host::kImageUseTransparency, gChildren);
host::ElementHeader* gElements[] = {&gBackground.header, nullptr};

void refreshFrequencyTexts(ModuleState& s) {
    // The host words are BCD; they are turned into display text here so the callbacks need not
    // convert them on each draw.
    s.com1Text = comFrequencyText(lookupInteger(kTokenCom1));
    s.com2Text = comFrequencyText(lookupInteger(kTokenCom2));
    s.nav1Text = navFrequencyText(lookupInteger(kTokenNav1));
    s.nav2Text = navFrequencyText(lookupInteger(kTokenNav2));
}

using Routines = host::StandardRoutines<&ImportTable>;

}  // namespace

void dedService(host::GaugeHeader*, int32_t, uintptr_t) {
    ModuleState& s = moduleState();
    const double now = lookupNumber(kTokenSimTime);
    // Runs for any service id but does work only once per distinct sim time; the time is stored
    // last, after the refresh and the voice run.
    if (now == s.dedSimTime) return;
    refreshFrequencyTexts(s);
    // readVoiceInputs is handed lookupNumber to read whatever host values the warnings take.
    gVoices.run(readVoiceInputs(lookupNumber));
    s.dedSimTime = now;
}

host::GaugeHeader dedGaugeHeader = Routines::header("DED", gElements, 148, nullptr, dedService);

}  // namespace orvane
