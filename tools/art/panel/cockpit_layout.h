#pragma once
// Where the default panel (assets/panels/default.ini) places each gauge of
// its main window, in window pixels. The panel art draws its bezels round
// these boxes; a test holds the panel file to them, so a gauge moved in one
// place and not the other fails the build's tests rather than sitting off
// its bezel.
namespace panel_art {

struct Box {
    int x, y, w, h;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr double centreX() const { return x + w / 2.0; }
    constexpr double centreY() const { return y + h / 2.0; }
};

constexpr int kPanelWidth = 1600, kPanelHeight = 1000;

// Top row: the PFD, then the two multifunction displays, each a display
// under its EFIS legend overlay.
constexpr Box kPfd{20, 20, 560, 560};
constexpr Box kLeftEfis{600, 20, 480, 464};
constexpr Box kNd{630, 30, 420, 420};
constexpr Box kRightEfis{1100, 20, 480, 464};
constexpr Box kEicas{1120, 30, 420, 420};

// The dial row, one line across the panel: the standby T under the PFD,
// the engine dials either side of the data entry group.
constexpr Box kAsi{14, 604, 180, 188};
constexpr Box kStandbyAdi{206, 604, 188, 188};
constexpr Box kAltimeter{406, 604, 180, 188};
constexpr Box kRpm{656, 604, 188, 188};
constexpr Box kFuelFlow{1336, 604, 188, 188};

// The small row under the dials.
constexpr Box kDebug{14, 812, 180, 148};
constexpr Box kAoa{283, 812, 33, 84};
constexpr Box kRadarAltSwitch{723, 812, 54, 94};
constexpr Box kFuelFlowCounter{1385, 812, 90, 56};

// The data entry group between the MFDs' feet: display, keypad, button bar.
constexpr Box kDed{918, 532, 345, 128};
constexpr Box kKeypad{918, 668, 345, 231};
constexpr Box kButtonBar{918, 907, 345, 56};

}  // namespace panel_art
