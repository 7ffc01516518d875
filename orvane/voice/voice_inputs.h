#pragma once
// What the voice warnings read from the host each new simulation step,
// already converted: the DED callback fills it and hands it to
// VoiceWarnings::run.
namespace orvane {

struct VoiceInputs {
    double heightFeet = 0.0;        // above the ground
    double verticalSpeedFps = 0.0;  // negative when descending
    bool gearAllUp = false;         // every leg reads exactly up
    bool gearAllDown = false;       // every leg reads exactly down
    bool stalling = false;
    double lowValue = 0.0;  // token 791, warned about below 1000
    double simTime = 0.0;   // seconds
};

inline constexpr int kTokenSimTime = 604;
inline constexpr int kTokenHeightAboveGround = 614;  // metres
inline constexpr int kTokenVerticalSpeed = 65;
inline constexpr int kTokenGearNose = 332;
inline constexpr int kTokenGearLeft = 333;
inline constexpr int kTokenGearRight = 334;
inline constexpr int kTokenStallWarning = 67;
inline constexpr int kTokenLowValue = 791;

// Reads every input through `lookup` (a host variable's number by token).
VoiceInputs readVoiceInputs(double (*lookup)(int token));

}  // namespace orvane
