#pragma once
// A mixer output that passes every sample on to another output and hands
// it to a listener too: the sound recording's mixdown feeds the video's
// sound track this way, mixed once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/mixer.h"

namespace simhost {

using SoundListener = std::function<void(const int16_t* samples, size_t count)>;

std::unique_ptr<platform::audio::Output> tapOutput(std::unique_ptr<platform::audio::Output> output,
                                                   SoundListener listener);

}  // namespace simhost
