#pragma once
// Bitmap ids, sizes and geometry of the analog instruments. The module's
// element declarations and the art program that draws the bitmaps both read
// this file, so needle tables and dial marks, drum pitch and windows, sprite
// scales and pitch ladders cannot drift apart.
#include "host/elements.h"

namespace analog {

struct BitmapSpec {
    int id;
    int width;
    int height;
    int depth;  // bits per pixel: 1, 8 or 24
};

template <int N>
constexpr int countOf(const host::NeedlePoint (&)[N]) {
    return N;
}

// Image flags of the elements.
constexpr uint32_t kBackgroundFlags = 0x1;  // black is see-through
constexpr uint32_t kDrumFlags = 0x2;
constexpr uint32_t kSliderFlags = 0x3;
constexpr uint32_t kNeedleFlags = 0x83;
constexpr uint32_t kTextFlags = 0x7;

// ---- "ADI": monochrome attitude ball. The mask is a disc round the texture
// centre with the fixed aircraft symbol cut out of it, so the background's
// symbol shows over the ball.
constexpr BitmapSpec kAdiBackground{4352, 277, 278, 8};
constexpr BitmapSpec kAdiTexture{4368, 256, 256, 8};
constexpr BitmapSpec kAdiMask{4369, 124, 124, 1};
constexpr host::Point kAdiCentre{141, 140};
constexpr host::Point kAdiMaskPosition{kAdiCentre.x - 62, kAdiCentre.y - 62};
constexpr double kAdiTextureScaleX = 0.5, kAdiTextureScaleY = 0.5;
constexpr BitmapSpec kAdiNeedle{4384, 10, 193, 8};
constexpr host::Point kAdiNeedlePivot{5, 96};
constexpr double kAdiNeedleTurnLimit = 6.0;

// Texture pixels per degree of pitch on every attitude sprite.
constexpr double kPitchPixelsPerDegree = 1.4;

// ---- "Color ADI": a coloured ball in an oval window with flight director
// bars. The texture is drawn flattened (0.5 x 0.35); its horizon sits above
// the texture middle so that, level, it meets the aircraft symbol where the
// bank pointer turns and the bars cross.
constexpr BitmapSpec kColorAdiBackground{4400, 293, 314, 8};
constexpr BitmapSpec kColorAdiTexture{4416, 256, 256, 8};
constexpr BitmapSpec kColorAdiMask{4417, 124, 88, 1};
constexpr host::Point kColorAdiCentre{144, 175};  // texture centre
constexpr host::Point kColorAdiMaskPosition{82, 131};
constexpr double kColorAdiTextureScaleX = 0.5, kColorAdiTextureScaleY = 0.35;
constexpr BitmapSpec kColorAdiNeedle{4432, 10, 193, 8};
constexpr host::Point kColorAdiNeedlePosition{148, 155};
constexpr host::Point kColorAdiNeedlePivot{5, 96};
constexpr BitmapSpec kFdBankBar{4464, 6, 112, 8};  // vertical, moves across
constexpr host::Point kFdBankBarPosition{148, 109};
constexpr BitmapSpec kFdPitchBar{4448, 112, 6, 8};  // horizontal, moves up and down
constexpr host::Point kFdPitchBarPosition{92, 155};
constexpr double kFdBankScale = 3.0, kFdPitchScale = -3.0;  // pixels per degree
constexpr double kFdLimit = 25.0;                           // degrees either way
// Where the bars cross at rest: the aircraft symbol's centre.
constexpr host::Point kColorAdiSymbol{kFdBankBarPosition.x + kFdBankBar.width / 2,
                                      kFdPitchBarPosition.y + kFdPitchBar.height / 2};

// ---- "ASI": airspeed dial with a Mach ring turning under the needle.
constexpr BitmapSpec kAsiBackground{4480, 293, 306, 8};
constexpr host::Point kAsiPivot{146, 154};
constexpr double kAsiCaseRadius = 140;  // round the pivot
constexpr BitmapSpec kMachRing{4496, 169, 169, 24};
constexpr host::Point kMachRingPivot{84, 83};
constexpr BitmapSpec kAsiNeedle{4512, 207, 173, 8};
constexpr host::Point kAsiNeedlePivot{87, 87};
constexpr double kAirspeedFloor = 40.0;
constexpr host::NeedlePoint kAirspeedTable[] = {
    {{146, 38}, 0},   {{215, 56}, 100}, {{265, 154}, 150}, {{221, 238}, 200}, {{122, 263}, 300},
    {{58, 226}, 400}, {{34, 167}, 500}, {{39, 112}, 600},  {{66, 72}, 700},   {{98, 50}, 800},
};
constexpr int kAirspeedTableCount = countOf(kAirspeedTable);

struct MachRow {
    double ias, mach;
};
constexpr MachRow kMachTable[] = {{0, 0},      {100, 0.25}, {150, 0.6},  {200, 0.9}, {300, 1.26},
                                  {400, 1.54}, {500, 1.76}, {600, 1.94}, {700, 2.1}, {800, 2.23}};
constexpr double kMachRingDegreesPerMach = 150.0;

// ---- "Altimeter": a hundreds-of-feet needle over three drums and the
// barometric setting window.
constexpr BitmapSpec kAltimeterBackground{4528, 294, 307, 8};
constexpr host::Point kAltimeterPivot{148, 150};
constexpr double kAltimeterCaseRadius = 142;
constexpr BitmapSpec kAltimeterNeedle{4544, 150, 30, 8};
constexpr host::Point kAltimeterNeedlePivot{44, 15};
// The needle reads 0 to 10 hundreds; the scale goes on past 8 at the same
// pitch and closes at 10 on the 0 mark, so 800 to 999 ft are shown too.
constexpr host::NeedlePoint kAltimeterTable[] = {
    {{148, 38}, 0}, {{214, 59}, 1}, {{255, 116}, 2}, {{214, 244}, 4},
    {{82, 244}, 6}, {{35, 113}, 8}, {{148, 38}, 10},
};
constexpr int kAltimeterTableCount = countOf(kAltimeterTable);
// Drums: the strip is seen through a window as wide as the strip plus the
// x range, so x places each drum x pixels from the window's left edge.
constexpr int kDrumPitch = 32;
constexpr int kDrumWindowHeight = 38;
constexpr BitmapSpec kDrumStrip{4560, 27, 10 * kDrumPitch + kDrumWindowHeight, 8};
constexpr double kDrumMinX = 0, kDrumMaxX = 90, kDrumMinY = 0, kDrumMaxY = 10;
constexpr BitmapSpec kDrumMask{4561, kDrumStrip.width + int(kDrumMaxX - kDrumMinX),
                               kDrumWindowHeight, 1};
constexpr host::Point kDrumPosition{38, 121};
constexpr double kTenThousandsDrumX = 10, kThousandsDrumX = 45, kHundredsDrumX = 80;
constexpr host::Box kBaroBox{162, 179, 83, 41};
// The setting knob's two halves: down on the left, up on the right.
constexpr host::Box kBaroDownArea{0, 239, 37, 68};
constexpr host::Box kBaroUpArea{37, 239, 37, 68};
constexpr uint32_t kBaroDownEvent = 65884, kBaroUpEvent = 65883;

// ---- "Fuel Flow 1": thousands of pounds per hour.
constexpr BitmapSpec kFuelFlowBackground{4592, 283, 284, 8};
constexpr host::Point kFuelFlowPivot{142, 136};
constexpr double kFuelFlowCaseRadius = 134;
constexpr BitmapSpec kFuelFlowNeedle{4608, 119, 13, 8};
constexpr host::Point kLongNeedlePivot{0, 6};
constexpr host::NeedlePoint kFuelFlowTable[] = {
    {{142, 28}, 0}, {{248, 117}, 1}, {{178, 242}, 2},
    {{45, 192}, 3}, {{23, 180}, 4},  {{84, 32}, 12},
};
constexpr int kFuelFlowTableCount = countOf(kFuelFlowTable);

// ---- "AOA": an indexer whose picture follows the vertical speed.
constexpr BitmapSpec kAoaBackground{4816, 33, 84, 8};
constexpr BitmapSpec kAoaPicture{4832, 33, 84, 8};  // 4832 level, 4833 climbing, 4834 sinking
constexpr int kAoaPictures = 3;
constexpr double kAoaThreshold = 1.5;  // m/s

// ---- "F16FuelFlow": a one-digit counter of thousands of pounds per hour.
constexpr BitmapSpec kFfCounterBackground{4624, 45, 28, 8};
constexpr BitmapSpec kFfDrum{4640, 14, 165, 24};
constexpr BitmapSpec kFfDrumMask{4641, 7, 16, 1};
constexpr host::Point kFfDrumPosition{19, 5};
constexpr double kFfDrumMaxX = 16, kFfDrumX = 9;
// Strip pixels per digit: the strip holds 11 cells over its scroll range.
constexpr double kFfDrumPitch = (kFfDrum.height - kFfDrumMask.height) / 10.0;

// ---- "RPM1": percent N1 on the large dial, its units on the small one.
constexpr BitmapSpec kRpmBackground{4656, 283, 284, 8};
constexpr host::Point kRpmPivot{142, 141};
constexpr double kRpmCaseRadius = 134;
constexpr BitmapSpec kRpmNeedle{4672, 119, 13, 8};
constexpr host::Point kSmallRpmPivot{90, 88};
constexpr BitmapSpec kSmallRpmNeedle{4688, 36, 12, 8};
constexpr host::Point kSmallRpmNeedlePivot{8, 5};
constexpr host::NeedlePoint kRpmTable[] = {
    {{142, 25}, 0},   {{196, 34}, 10}, {{259, 122}, 30},
    {{225, 224}, 50}, {{73, 236}, 80}, {{24, 141}, 100},
};
constexpr int kRpmTableCount = countOf(kRpmTable);
// The units dial reads 0 to 10; past 8 it goes on to close at 10 on the 0
// mark, as the altimeter's does.
constexpr host::NeedlePoint kSmallRpmTable[] = {
    {{90, 57}, 0}, {{119, 98}, 3}, {{90, 118}, 5}, {{60, 78}, 8}, {{90, 57}, 10},
};
constexpr int kSmallRpmTableCount = countOf(kSmallRpmTable);

// ---- "Stick" and "Throttle": position pictures. The marker of each slider
// bitmap lies at kMarkerInSlider; the slider stands at (0, 128).
constexpr BitmapSpec kStickBackground{4704, 256, 256, 8};
constexpr BitmapSpec kStickMarker{4720, 256, 256, 8};
constexpr BitmapSpec kThrottleBackground{4736, 256, 256, 8};
constexpr BitmapSpec kThrottleMarker{4752, 256, 256, 8};
constexpr host::Point kPositionSliderAt{0, 128};
constexpr host::Point kStickMarkerInSlider{128, 8};
constexpr host::Point kThrottleMarkerInSlider{128, 64};
constexpr double kStickScale = 0.64;      // pixels per percent
constexpr double kThrottleScale = -1.28;  // pixels per percent, up is more
constexpr const char* kStickX = "(A:YOKE X POSITION, percent)";
constexpr const char* kStickY = "(A:YOKE Y POSITION, percent)";
constexpr const char* kThrottle = "(A:GENERAL ENG1 THROTTLE LEVER POSITION, percent)";

// ---- "Standby ADI": a small ball filling the round case.
constexpr BitmapSpec kStandbyBackground{4768, 188, 188, 24};
constexpr BitmapSpec kStandbyTexture{4784, 256, 256, 8};
constexpr BitmapSpec kStandbyMask{4785, 188, 188, 1};
constexpr host::Point kStandbyCentre{94, 94};
constexpr double kStandbyCaseRadius = 93.5;
constexpr double kStandbyBallRadius = 75;
constexpr BitmapSpec kStandbyNeedle{4800, 188, 188, 24};
constexpr host::Point kStandbyNeedlePivot{96, 96};

// The host finds masks and icon pictures by id.
static_assert(kAdiMask.id == kAdiTexture.id + 1 && kColorAdiMask.id == kColorAdiTexture.id + 1);
static_assert(kStandbyMask.id == kStandbyTexture.id + 1 && kDrumMask.id == kDrumStrip.id + 1);
static_assert(kFfDrumMask.id == kFfDrum.id + 1);

}  // namespace analog
