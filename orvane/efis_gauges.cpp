/*
 * Builds two gauges over the same transparent EFIS bitmap, each with its own background object and
 * children: the left carries the map page legends, and the right carries the radar page legends
 * and its mode letters. Neither gauge has mouse areas or a service callback. Each legend therefore
 * shows or hides itself inside its own text callback by setting the hidden image flag. It checks
 * whether its page window is open and, for mode letters, the radar mode named value.
 */
#include "orvane/efis_gauges.h"

#include <cmath>

#include "host/gauge_routines.h"
#include "host/radar_variables.h"
#include "orvane/gauge_parts.h"
#include "orvane/host_values.h"
#include "orvane/named_value.h"
#include "orvane/orvane_layout.h"

namespace orvane {
namespace {

NamedValue gRadarMode{host::kRadarModeName};

// Clears or sets only the hidden bit, leaving the field's other image flags as they are.
void setShown(host::ElementHeader* e, bool shown) {
    if (shown) {
        e->imageFlags &= ~host::kImageHidden;
    } else {
        e->imageFlags |= host::kImageHidden;
    }
}

// A legend shown only while its page window is; its text is written hidden
// or not.
template <uint32_t Window, const char* Text>
const char* pageLegend(host::ElementHeader* e) {
    // The text is returned either way; visibility rests on the flag alone.
    setShown(e, module_link::panelWindowShown(Window));
    return Text;
}

template <uint32_t Window, const char* Shown, const char* Closed>
const char* pageName(host::ElementHeader*) {
    // Never hidden: the map name reads PFD while the map window is open and MAP when it is closed,
    // and the radar name reads ENG or RDR the same way.
    return module_link::panelWindowShown(Window) ? Shown : Closed;
}

// A radar mode letter: shown on the radar page for the modes that can be
// selected, hidden for the current one.
template <int Mode, const char* Letter>
const char* modeLetter(host::ElementHeader* e) {
    // With the radar page closed, every mode letter is hidden.
    if (!module_link::panelWindowShown(kWindowRadarPage)) {
        setShown(e, false);
        return Letter;
    }
    const std::optional<double> mode = gRadarMode.value();
    // Mode is compared after truncation, so a mode of 3.0 hides H and shows G and V; with no mode
    // value nothing counts as current, and all three show.
    const bool current = mode && std::trunc(*mode) == Mode;
    setShown(e, !current);
    return Letter;
}

// These are named arrays rather than literals, because string template arguments need objects with
// linkage.
constexpr char kPfd[] = "PFD", kMap[] = "MAP", kTerrain[] = "TERR", kRange[] = "-   RANGE   +";
constexpr char kEngine[] = "ENG", kRadar[] = "RDR", kR[] = "R", kPlus[] = "+", kMinus[] = "-";
constexpr char kG[] = "G", kH[] = "H", kV[] = "V";

constexpr uint32_t kFieldFlags = 0x6;

host::StringField legend(host::Box box, int chars, int weight, host::StringCallback callback) {
    host::StringField f = textField(box, chars, kFieldFlags, callback);
    f.foreColor = 0x50FF50;
    f.backColor = 0x002800;
    f.fontName = "Arial Narrow";
    f.fontWeight = weight;
    return f;
}

host::StringField gMapName =
    legend({13, 138, 20, 10}, 3, 700, pageName<kWindowMapPage, kPfd, kMap>);
host::StringField gTerrain =
    legend({38, 138, 20, 10}, 4, 700, pageLegend<kWindowMapPage, kTerrain>);
host::StringField gRange = legend({62, 138, 44, 10}, 13, 700, pageLegend<kWindowMapPage, kRange>);

host::StringField gRadarName =
    legend({47, 138, 20, 10}, 3, 700, pageName<kWindowRadarPage, kEngine, kRadar>);
host::StringField gRadarR = legend({146, 38, 8, 8}, 1, 700, pageLegend<kWindowRadarPage, kR>);
host::StringField gRadarPlus =
    legend({146, 23, 8, 16}, 1, 400, pageLegend<kWindowRadarPage, kPlus>);
host::StringField gRadarMinus =
    legend({146, 45, 8, 16}, 1, 400, pageLegend<kWindowRadarPage, kMinus>);
host::StringField gModeG = legend({146, 71, 8, 10}, 1, 400, modeLetter<2, kG>);
host::StringField gModeH = legend({146, 95, 8, 10}, 1, 400, modeLetter<3, kH>);
host::StringField gModeV = legend({146, 118, 8, 10}, 1, 400, modeLetter<4, kV>);

host::ElementHeader* gLeftChildren[] = {&gMapName.header, &gTerrain.header, &gRange.header,
                                        nullptr};
host::ElementHeader* gRightChildren[] = {&gRadarName.header,  &gRadarR.header, &gRadarPlus.header,
                                         &gRadarMinus.header, &gModeG.header,  &gModeH.header,
                                         &gModeV.header,      nullptr};

// Both gauges use kEfisBitmap, but each needs its own StaticImage because the children list
// belongs to the image.
host::StaticImage gLeftBackground =
    background(kEfisBitmap.id, host::kImageUseTransparency, gLeftChildren);
host::StaticImage gRightBackground =
    background(kEfisBitmap.id, host::kImageUseTransparency, gRightChildren);
host::ElementHeader* gLeftElements[] = {&gLeftBackground.header, nullptr};
host::ElementHeader* gRightElements[] = {&gRightBackground.header, nullptr};

using Routines = host::StandardRoutines<&ImportTable>;

}  // namespace

host::GaugeHeader leftEfisGaugeHeader =
    Routines::header("Left EFIS", gLeftElements, 152, nullptr, nullptr);
host::GaugeHeader rightEfisGaugeHeader =
    Routines::header("Right EFIS", gRightElements, 152, nullptr, nullptr);

}  // namespace orvane
