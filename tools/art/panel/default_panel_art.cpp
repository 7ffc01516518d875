// The default panel's main window: the sheet, its sections, and a bezel
// round every gauge of tools/art/panel/cockpit_layout.h.
#include "analog/analog_layout.h"
#include "tools/art/art_piece.h"
#include "tools/art/panel/bezels.h"
#include "tools/art/panel/cockpit_layout.h"
#include "tools/art/panel/panel_parts.h"

namespace panel_art {
namespace {

constexpr int kDialMargin = 4;
constexpr Glass kDedGlass{0.03, 0.055, 0.04};  // the data display's green-black

// Section joints: the PFD column, the MFDs' feet, the data entry group.
constexpr int kColumnSeam = (kPfd.right() + kLeftEfis.x) / 2;
constexpr int kPfdSeam = kAsi.y - kDialMargin - 4;
constexpr int kMfdSeam = kDed.y - 15;
constexpr int kLeftGroupSeam = (kRpm.right() + kDed.x) / 2 - 2;
constexpr int kRightGroupSeam = (kDed.right() + kFuelFlow.x) / 2 + 2;

constexpr DialCase dialCase(Box gauge, analog::BitmapSpec bitmap, host::Point pivot,
                            double radius) {
    const double sx = double(gauge.w) / bitmap.width, sy = double(gauge.h) / bitmap.height;
    return {gauge.x + (pivot.x + 0.5) * sx, gauge.y + (pivot.y + 0.5) * sy, radius * sx};
}

void drawSections(cairo_t* cr) {
    drawSeam(cr, kColumnSeam, 0, kColumnSeam, kPanelHeight);
    drawSeam(cr, 0, kPfdSeam, kColumnSeam, kPfdSeam);
    drawSeam(cr, kColumnSeam + 2, kMfdSeam, kPanelWidth, kMfdSeam);
    drawSeam(cr, kLeftGroupSeam, kMfdSeam + 2, kLeftGroupSeam, kPanelHeight);
    drawSeam(cr, kRightGroupSeam, kMfdSeam + 2, kRightGroupSeam, kPanelHeight);
    // Each lower section held by a screw in its corners.
    const int xs[][2] = {{0, kColumnSeam},
                         {kColumnSeam, kLeftGroupSeam},
                         {kLeftGroupSeam, kRightGroupSeam},
                         {kRightGroupSeam, kPanelWidth}};
    for (const auto& s : xs) {
        const int top = s[0] == 0 ? kPfdSeam : kMfdSeam;
        const bool underDials = s[0] == 0;
        if (!underDials) {
            drawScrew(cr, s[0] + 10, top + 10, 3.5, 30);
            drawScrew(cr, s[1] - 8, top + 10, 3.5, 75);
        }
        drawScrew(cr, s[0] + 10, kPanelHeight - 10, 3.5, 120);
        drawScrew(cr, s[1] - 8, kPanelHeight - 10, 3.5, 5);
    }
}

void drawTopRow(cairo_t* cr) {
    drawDisplayFrame(cr, kPfd, 10);
    // Each MFD's body holds the display and its legends; the button columns
    // sit between the glass and the body's edge, the rows above the glass and
    // under the legends.
    const double top = kPfd.y - 10, foot = kMfdSeam - 5;
    const double rows[] = {(top + kNd.y) / 2, (kLeftEfis.bottom() + foot) / 2};
    const Box left{kLeftEfis.x - 6, int(top), kLeftEfis.w + 12, int(foot - top)};
    drawMfdBezel(cr, {left, kNd, rows[0], rows[1], (left.x + kNd.x) / 2.0,
                      (kNd.right() + left.right()) / 2.0});
    const Box right{kRightEfis.x - 6, int(top), kRightEfis.w + 12, int(foot - top)};
    // The right legends stand at the EFIS box's right edge: the buttons
    // between them and the glass.
    drawMfdBezel(
        cr, {right, kEicas, rows[0], rows[1], (right.x + kEicas.x) / 2.0, kEicas.right() + 10.5});
}

void drawDials(cairo_t* cr) {
    using namespace analog;
    drawRoundMount(cr, kAsi, dialCase(kAsi, kAsiBackground, kAsiPivot, kAsiCaseRadius),
                   kDialMargin);
    drawRoundMount(cr, kStandbyAdi,
                   dialCase(kStandbyAdi, kStandbyBackground, kStandbyCentre, kStandbyCaseRadius),
                   kDialMargin);
    // The barometric knob takes the altimeter's lower left corner.
    drawRoundMount(
        cr, kAltimeter,
        dialCase(kAltimeter, kAltimeterBackground, kAltimeterPivot, kAltimeterCaseRadius),
        kDialMargin, 1u << 3);
    drawRoundMount(cr, kRpm, dialCase(kRpm, kRpmBackground, kRpmPivot, kRpmCaseRadius),
                   kDialMargin);
    drawRoundMount(cr, kFuelFlow,
                   dialCase(kFuelFlow, kFuelFlowBackground, kFuelFlowPivot, kFuelFlowCaseRadius),
                   kDialMargin);
    drawPlacard(cr, "ENGINE", kRpm.centreX(), (kMfdSeam + kRpm.y - kDialMargin) / 2.0, 15);
    drawPlacard(cr, "FUEL", kFuelFlow.centreX(), (kMfdSeam + kFuelFlow.y - kDialMargin) / 2.0, 15);
}

void drawSmallRow(cairo_t* cr) {
    drawDisplayFrame(cr, kDebug, 4);
    drawDisplayFrame(cr, kAoa, 6);
    drawDisplayFrame(cr, kRadarAltSwitch, 6);
    drawDisplayFrame(cr, kFuelFlowCounter, 6);
    drawPlacard(cr, "AOA", kAoa.centreX(), kAoa.bottom() + 22, 13);
    drawPlacard(cr, "RDR ALT", kRadarAltSwitch.centreX(), kRadarAltSwitch.bottom() + 22, 13);
}

void drawEntryGroup(cairo_t* cr) {
    const int margin = 10;
    const Box group{kDed.x - margin, kDed.y - margin, kDed.w + 2 * margin,
                    kButtonBar.bottom() - kDed.y + 2 * margin};
    drawPlate(cr, group.x, group.y, group.w, group.h, 10);
    drawOpening(cr, kDed, 3, kDedGlass);
    drawOpening(cr, kKeypad, 2);
    drawOpening(cr, kButtonBar, 2);
    drawScrew(cr, group.x + 5.5, group.y + 5.5, 3, 40);
    drawScrew(cr, group.right() - 5.5, group.y + 5.5, 3, 100);
    drawScrew(cr, group.right() - 5.5, group.bottom() - 5.5, 3, 160);
    drawScrew(cr, group.x + 5.5, group.bottom() - 5.5, 3, 10);
}

void drawDefaultPanel(cairo_t* cr, int width, int height) {
    fillPanel(cr, width, height);
    drawSections(cr);
    drawTopRow(cr);
    drawDials(cr);
    drawSmallRow(cr);
    drawEntryGroup(cr);
}

}  // namespace

ART_PIECE(1, "default_panel", kPanelWidth, kPanelHeight, 24, drawDefaultPanel);

}  // namespace panel_art
