#include "orvane/voice/voice_inputs.h"

#include <cmath>

namespace orvane {

namespace {
// Host variable tokens; private, so they stay clear of the module's own names.
constexpr int kTokenSimTime = 604;
constexpr int kTokenHeightAboveGround = 614;  // metres
constexpr int kTokenVerticalSpeed = 65;
constexpr int kTokenGearNose = 332;
constexpr int kTokenGearLeft = 333;
constexpr int kTokenGearRight = 334;
constexpr int kTokenStallWarning = 67;
constexpr int kTokenLowValue = 791;

constexpr double kFeetPerMetre = 3.2808;
constexpr double kVerticalSpeedToFps = 0.01281578125;
constexpr double kGearUp = 0.0;
constexpr double kGearDown = 16383.0;
}  // namespace

VoiceInputs readVoiceInputs(double (*lookup)(int token)) {
    VoiceInputs in;
    in.heightFeet = lookup(kTokenHeightAboveGround) * kFeetPerMetre;
    in.verticalSpeedFps = lookup(kTokenVerticalSpeed) * kVerticalSpeedToFps;
    const double legs[] = {lookup(kTokenGearLeft), lookup(kTokenGearRight), lookup(kTokenGearNose)};
    in.gearAllUp = legs[0] == kGearUp && legs[1] == kGearUp && legs[2] == kGearUp;
    in.gearAllDown = legs[0] == kGearDown && legs[1] == kGearDown && legs[2] == kGearDown;
    // Cut toward zero without a cast: a host value out of int's range (or
    // NaN) must not be undefined behaviour; like the cast it reads as set.
    in.stalling = std::trunc(lookup(kTokenStallWarning)) != 0.0;
    in.lowValue = lookup(kTokenLowValue);
    in.simTime = lookup(kTokenSimTime);
    return in;
}

}  // namespace orvane
