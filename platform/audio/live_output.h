#pragma once
// The mixer's live output: the mix played on the machine's sound device
// through SDL2 audio (simhost view sets it; the mixer writes into it).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/mixer.h"

namespace platform::audio {

// Plays mono 16-bit samples at `rate` as the mix produces them. At most
// `maxQueuedSeconds` wait to be played: what a mix run faster than the
// clock makes beyond that is dropped, so the sound stays near the picture.
// Null when no sound device can be opened; `problem` then says why.
std::unique_ptr<Output> makeLiveOutput(uint32_t rate, double maxQueuedSeconds,
                                       std::string* problem);

}  // namespace platform::audio
