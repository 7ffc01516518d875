// The three attitude indicators: cases with bank scales, the balls, their
// masks with the aircraft symbol cut out, bank pointers, director bars.
#include "analog/analog_layout.h"
#include "analog/art/art_helpers.h"
#include "tools/art/art_piece.h"

namespace {

using namespace analog;
using namespace analog_art;

// Colours of the monochrome ADI; the colour and standby balls use art::kSky and art::kGround.
constexpr art::Rgb kGreySky{0.58, 0.60, 0.62}, kDarkGround{0.20, 0.20, 0.21};
constexpr art::Rgb kSymbol{1.00, 0.69, 0.10};
constexpr art::Rgb kDirector{0.95, 0.30, 0.95};

// Fixed symbol: drawn on the background, uncovered by the mask's cut-out.
void symbol(cairo_t* cr, double cx, double cy, double span) {
    art::setColour(cr, kSymbol);
    aircraftSymbolPath(cr, cx, cy, span);
    cairo_fill(cr);
}

// ---- ADI
constexpr double kAdiSpan = 40;
// Adding 0.5 puts the centre on the pixel centre, as dialOf does.
constexpr double kAdiCx = kAdiCentre.x + 0.5, kAdiCy = kAdiCentre.y + 0.5;

void adiBackground(cairo_t* cr, int, int) {
    drawCase(cr, kAdiCx, kAdiCy, 137);
    // The underlay is one pixel larger than the 124-pixel mask each way (radius 63) and split at
    // the centre, so it continues a level ball wherever the moved texture leaves the window.
    drawBallUnderlay(cr, kAdiCx, kAdiCy, kAdiMask.width / 2.0 + 1, kAdiMask.height / 2.0 + 1,
                     kAdiCy, kGreySky, kDarkGround);
    drawBankScale(cr, kAdiCx, kAdiCy, 80, 94);
    symbol(cr, kAdiCx, kAdiCy, kAdiSpan);
    drawCaption(cr, "ATTITUDE", kAdiCx, kAdiCy + 104, 13);
}
void adiBall(cairo_t* cr, int w, int h) {
    drawBall(cr, w, h, {w / 2.0, h / 2.0, kGreySky, kDarkGround, 56, 28, 20, 16});
}
void adiMask(cairo_t* cr, int w, int h) {
    // Symbol position in mask pixels: 141.5 - 79 = 62.5, the middle of the 124-pixel mask.
    drawBallMask(cr, w, h, kAdiCx - kAdiMaskPosition.x, kAdiCy - kAdiMaskPosition.y, kAdiSpan);
}
void adiPointer(cairo_t* cr, int, int) { drawBankPointer(cr, kAdiNeedlePivot, 66, 78, 10); }

// ---- Color ADI
constexpr double kColorSpan = 40;
// (151, 158): bank bar x 148 plus half its 6-pixel width, pitch bar y 155 plus half its 6-pixel
// height.
constexpr double kSymX = kColorAdiSymbol.x, kSymY = kColorAdiSymbol.y;
constexpr double kColorPivotX = kColorAdiNeedlePosition.x + 0.5;
constexpr double kColorPivotY = kColorAdiNeedlePosition.y + 0.5;
// (144, 175), the same point as kColorAdiCentre.
constexpr double kWindowCx = kColorAdiMaskPosition.x + kColorAdiMask.width / 2.0;
constexpr double kWindowCy = kColorAdiMaskPosition.y + kColorAdiMask.height / 2.0;

void colorAdiBackground(cairo_t* cr, int, int) {
    // The case sits 2 pixels below the bank pointer's pivot.
    drawCase(cr, kColorPivotX, kColorPivotY + 2, 142);
    // The window's underlay splits at the symbol, where the level horizon lies.
    drawBallUnderlay(cr, kWindowCx, kWindowCy, kColorAdiMask.width / 2.0 + 1,
                     kColorAdiMask.height / 2.0 + 1, kSymY, art::kSky, art::kGround);
    drawBankScale(cr, kColorPivotX, kColorPivotY, 80, 94);
    symbol(cr, kSymX, kSymY, kColorSpan);
    drawCaption(cr, "ATTITUDE", kColorPivotX, kColorPivotY + 124, 13);
}
// The horizon sits where the symbol falls on the flattened texture.
void colorAdiBall(cairo_t* cr, int w, int h) {
    // Screen offsets from the texture centre, divided by the texture scale, become texture
    // offsets: hx = 128 + 7 / 0.5 = 142, hy = 128 - 17 / 0.35, about 79.4.
    const double hx = w / 2.0 + (kSymX - kColorAdiCentre.x) / kColorAdiTextureScaleX;
    const double hy = h / 2.0 + (kSymY - kColorAdiCentre.y) / kColorAdiTextureScaleY;
    drawBall(cr, w, h, {hx, hy, art::kSky, art::kGround, 60, 30, 30, 26});
}
void colorAdiMask(cairo_t* cr, int w, int h) {
    // The cut-out sits at (69, 27) in the 124 x 88 mask.
    drawBallMask(cr, w, h, kSymX - kColorAdiMaskPosition.x, kSymY - kColorAdiMaskPosition.y,
                 kColorSpan);
}
void colorAdiPointer(cairo_t* cr, int, int) {
    drawBankPointer(cr, kColorAdiNeedlePivot, 66, 78, 10);
}
void directorBar(cairo_t* cr, int w, int h) {
    // Painting black first leaves a one-pixel black border round the magenta bar; the same
    // function serves both bars at their own sizes.
    art::setColour(cr, art::kFaceBlack);
    cairo_paint(cr);
    art::setColour(cr, kDirector);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_fill(cr);
}

// ---- Standby ADI
constexpr double kStandbySpan = 44;
constexpr double kStandbyCx = kStandbyCentre.x + 0.5, kStandbyCy = kStandbyCentre.y + 0.5;

void standbyBackground(cairo_t* cr, int, int) {
    drawCase(cr, kStandbyCx, kStandbyCy, kStandbyCaseRadius);
    drawBallUnderlay(cr, kStandbyCx, kStandbyCy, kStandbyBallRadius + 1, kStandbyBallRadius + 1,
                     kStandbyCy, art::kSky, art::kGround);
    // Bank marks from 77 to 88 lie between the 75-pixel ball and the 93.5-pixel case.
    drawBankScale(cr, kStandbyCx, kStandbyCy, 77, 88);
    symbol(cr, kStandbyCx, kStandbyCy, kStandbySpan);
}
void standbyBall(cairo_t* cr, int w, int h) {
    drawBall(cr, w, h, {w / 2.0, h / 2.0, art::kSky, art::kGround, 36, 16, 10, 10});
}
void standbyMask(cairo_t* cr, int w, int h) {
    // A disc of the ball's size in the middle; the case ring stays uncovered.
    cairo_save(cr);
    const double d = 2 * kStandbyBallRadius;
    // A 19-pixel shift centres the 150-pixel disc in the 188-pixel mask; drawBallMask sees a 150 x
    // 150 bitmap.
    cairo_translate(cr, (w - d) / 2, (h - d) / 2);
    drawBallMask(cr, int(d), int(d), d / 2, d / 2, kStandbySpan);
    cairo_restore(cr);
}
void standbyPointer(cairo_t* cr, int, int) {
    // The pointer runs from 65 to 76 pixels above the pivot, over the ball's edge.
    drawBankPointer(cr, kStandbyNeedlePivot, kStandbyBallRadius - 10, kStandbyBallRadius + 1, 12);
}

// Hands each layout spec's id, size and depth to ART_PIECE with the piece's name and drawing
// function, so the art uses the sizes the gauges declare.
#define PIECE(bitmap, name, fn) \
    ART_PIECE((bitmap).id, name, (bitmap).width, (bitmap).height, (bitmap).depth, fn)

PIECE(kAdiBackground, "adi_background", adiBackground);
PIECE(kAdiTexture, "adi_ball", adiBall);
PIECE(kAdiMask, "adi_ball_mask", adiMask);
PIECE(kAdiNeedle, "adi_bank_pointer", adiPointer);
PIECE(kColorAdiBackground, "color_adi_background", colorAdiBackground);
PIECE(kColorAdiTexture, "color_adi_ball", colorAdiBall);
PIECE(kColorAdiMask, "color_adi_ball_mask", colorAdiMask);
PIECE(kColorAdiNeedle, "color_adi_bank_pointer", colorAdiPointer);
PIECE(kFdPitchBar, "director_pitch_bar", directorBar);
PIECE(kFdBankBar, "director_bank_bar", directorBar);
PIECE(kStandbyBackground, "standby_adi_background", standbyBackground);
PIECE(kStandbyTexture, "standby_adi_ball", standbyBall);
PIECE(kStandbyMask, "standby_adi_ball_mask", standbyMask);
PIECE(kStandbyNeedle, "standby_adi_bank_pointer", standbyPointer);

}  // namespace
