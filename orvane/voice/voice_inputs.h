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

// Reads every input through `lookup` (a host variable's number by token):
// 614 height (m), 65 vertical speed, 332-334 gear legs, 67 stall, 791, 604.
VoiceInputs readVoiceInputs(double (*lookup)(int token));

}  // namespace orvane
