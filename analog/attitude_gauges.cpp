// "ADI", "Color ADI" and "Standby ADI": attitude balls seen through round
// windows, with bank pointers and (on the Color ADI) flight director bars.
#include "analog/element_builders.h"
#include "analog/element_callbacks.h"
#include "analog/gauges.h"

namespace analog {
namespace {

// The ball's texture moves with pitch and turns against bank, seen through the mask placed at
// kAdiMaskPosition.
host::Sprite gAdiBall =
    attitudeSprite(kAdiTexture, kAdiMaskPosition, kAdiCentre, kAdiTextureScaleX, kAdiTextureScaleY);
// The bank pointer reads bank directly in degrees, with no callback or table. Its turn per tick is
// held to kAdiNeedleTurnLimit.
host::Needle gAdiPointer = needle(kAdiNeedle, kAdiCentre, kAdiNeedlePivot, kTokenBank, nullptr,
                                  nullptr, 0, kAdiNeedleTurnLimit);
// Every element list ends with nullptr. The background is the parent of the ball and the pointer.
host::ElementHeader* gAdiChildren[] = {&gAdiBall.header, &gAdiPointer.header, nullptr};
host::StaticImage gAdiBackground = background(kAdiBackground, gAdiChildren);
host::ElementHeader* gAdiElements[] = {&gAdiBackground.header, nullptr};

// The Color ADI's ball passes kSliderFlags instead of the default needle flags.
host::Sprite gColorBall =
    attitudeSprite(kColorAdiTexture, kColorAdiMaskPosition, kColorAdiCentre, kColorAdiTextureScaleX,
                   kColorAdiTextureScaleY, kSliderFlags);
host::Needle gColorPointer =
    needle(kColorAdiNeedle, kColorAdiNeedlePosition, kColorAdiNeedlePivot, kTokenBank, nullptr);
// The bank bar moves only in x. Its source is the FD bank command, and fdBankCallback subtracts
// that from the bank it looks up, clamped.
host::Slider gFdBank = [] {
    host::Slider s =
        slider(kFdBankBar, kFdBankBarPosition, fdBankCallback, kFdBankScale, nullptr, 0.0);
    s.sourceX = token(kTokenFdBank);
    return s;
}();
// The pitch bar moves only in y, by pitch less the FD pitch command.
host::Slider gFdPitch = [] {
    host::Slider s =
        slider(kFdPitchBar, kFdPitchBarPosition, nullptr, 0.0, fdPitchCallback, kFdPitchScale);
    s.sourceY = token(kTokenFdPitch);
    return s;
}();
host::ElementHeader* gColorChildren[] = {&gColorBall.header, &gColorPointer.header, &gFdBank.header,
                                         &gFdPitch.header, nullptr};
host::StaticImage gColorBackground = background(kColorAdiBackground, gColorChildren);
host::ElementHeader* gColorElements[] = {&gColorBackground.header, nullptr};

// The standby ball's mask sits at the gauge origin and its texture is unscaled.
host::Sprite gStandbyBall = attitudeSprite(kStandbyTexture, {0, 0}, kStandbyCentre, 1.0, 1.0);
host::Needle gStandbyPointer =
    needle(kStandbyNeedle, kStandbyCentre, kStandbyNeedlePivot, kTokenBank, nullptr);
host::ElementHeader* gStandbyChildren[] = {&gStandbyBall.header, &gStandbyPointer.header, nullptr};
host::StaticImage gStandbyBackground = background(kStandbyBackground, gStandbyChildren);
host::ElementHeader* gStandbyElements[] = {&gStandbyBackground.header, nullptr};

}  // namespace

// Each header names a gauge and gives its top element list; none of the three takes a mouse list.
host::GaugeHeader adiGauge = Routines::header("ADI", gAdiElements, 277, nullptr, nullptr);
host::GaugeHeader colorAdiGauge =
    Routines::header("Color ADI", gColorElements, 293, nullptr, nullptr);
host::GaugeHeader standbyAdiGauge =
    Routines::header("Standby ADI", gStandbyElements, 260, nullptr, nullptr);

}  // namespace analog
