#pragma once
// Private to platform/audio: the process's one mixer and the state behind
// devices and buffers. Every field is guarded by Mixer::mutex.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/wave_format.h"

namespace platform::audio::detail {

struct DeviceState;

struct BufferState {
    uint64_t deviceId = 0;
    std::shared_ptr<DeviceState> device;  // the primary buffer's device
    bool primary = false;
    bool detached = false;  // its device was released
    uint32_t flags = 0;
    int32_t tag = 0;
    WaveFormat format;
    std::shared_ptr<std::vector<uint8_t>> data;  // shared by duplicates
    size_t frames = 0;
    bool playing = false;
    bool looping = false;
    uint64_t position = 0;   // frames, 32.32 fixed point
    int32_t volume = 0;      // hundredths of a decibel
    uint32_t frequency = 0;  // 0: the format's rate
    int32_t pan = 0;
};

struct DeviceState {
    uint64_t id = 0;
    uint32_t level = 0;  // cooperation; 0 until set
    std::optional<WaveFormat> primaryFormat;
};

struct Mixer {
    std::mutex mutex;
    std::unique_ptr<Output> output;
    int64_t mixedSamples = 0;
    std::vector<std::shared_ptr<BufferState>> buffers;
    uint64_t nextDeviceId = 1;
    std::function<void(const SoundEvent&)> observer;
};

Mixer& mixer();

// Seconds mixed so far; the caller holds the mutex.
inline double mixTime(const Mixer& m) {
    return m.output ? static_cast<double>(m.mixedSamples) / m.output->rate() : 0.0;
}

// The gain of a volume in hundredths of a decibel (0 at -10000 and below).
float volumeGain(int32_t hundredthsDb);

}  // namespace platform::audio::detail
