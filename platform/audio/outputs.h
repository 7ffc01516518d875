#pragma once
// The mixer's outputs: a WAV file mixdown and a null output.
#include <memory>
#include <string>

#include "platform/audio/mixer.h"

namespace platform::audio {

// Writes PATH.part while the mix runs and renames it to PATH on finish();
// an output dropped without finish() leaves no file. Null when the file
// cannot be made.
std::unique_ptr<Output> makeWavFileOutput(const std::string& path, uint32_t rate);

// Mixes and throws the sound away (benchmarks, runs without a file).
std::unique_ptr<Output> makeNullOutput(uint32_t rate);

}  // namespace platform::audio
