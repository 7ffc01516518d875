#pragma once
// The sound device the modules' sound layer plays through, in place of the
// platform's: a device per owner bound to a window, static buffers of wave
// data, play once or looping, stop, status and volume. Implemented by the
// software mixer (mixer.cpp); called by the sound layer (sound/).
#include <cstdint>
#include <memory>

#include "platform/audio/wave_format.h"
#include "platform/win32/handles.h"

namespace platform::audio {

namespace detail {
struct BufferState;
struct DeviceState;
}  // namespace detail

using Result = uint32_t;
inline constexpr Result kOk = 0;
inline constexpr Result kNoDriver = 0x88780078;  // no output to play into
inline constexpr Result kInvalidParam = 0x80070057;
inline constexpr Result kBadFormat = 0x88780064;
inline constexpr Result kOutOfMemory = 0x8007000E;
inline constexpr Result kInvalidCall = 0x88780032;
inline constexpr Result kPriorityNeeded = 0x88780046;
inline constexpr Result kControlUnavailable = 0x8878001E;
inline constexpr Result kBufferLost = 0x88780096;

inline constexpr uint32_t kCooperationNormal = 1;
inline constexpr uint32_t kCooperationPriority = 2;
inline constexpr uint32_t kCooperationExclusive = 3;
inline constexpr uint32_t kCooperationWritePrimary = 4;

enum BufferFlag : uint32_t {
    kBufferPrimary = 0x1,
    kBufferStatic = 0x2,
    kControlFrequency = 0x20,
    kControlPan = 0x40,
    kControlVolume = 0x80,
};

inline constexpr uint32_t kPlayLooping = 0x1;

enum BufferStatus : uint32_t {
    kStatusPlaying = 0x1,
    kStatusLost = 0x2,
    kStatusLooping = 0x4,
};

// Hundredths of a decibel: 0 full, -10000 silent.
inline constexpr int32_t kVolumeMax = 0;
inline constexpr int32_t kVolumeMin = -10000;

struct BufferDescription {
    uint32_t flags = 0;
    uint32_t bytes = 0;                  // 0 for the primary buffer
    const WaveFormat* format = nullptr;  // null for the primary buffer
    int32_t tag = 0;                     // the owner's name for the sound (the sound log shows it)
};

class Buffer {
  public:
    explicit Buffer(std::shared_ptr<detail::BufferState> state);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // The whole buffer to write the wave data into.
    Result lock(uint8_t** data, uint32_t* bytes);
    Result unlock();
    // From the play position; a one-shot that reaches the end stops and
    // rewinds, stop() leaves the position where it is.
    Result play(uint32_t priority, uint32_t flags);
    Result stop();
    Result getStatus(uint32_t* status) const;
    Result setVolume(int32_t hundredthsDb);
    Result getVolume(int32_t* hundredthsDb) const;
    Result setFrequency(uint32_t samplesPerSec);  // 0: the format's rate
    Result setPan(int32_t pan);
    Result restore();
    // The primary buffer's format (needs priority cooperation).
    Result setFormat(const WaveFormat& format);
    Result getPlayPosition(uint32_t* bytes) const;

  private:
    friend class Device;
    std::shared_ptr<detail::BufferState> state_;
};

class Device {
  public:
    explicit Device(std::shared_ptr<detail::DeviceState> state);
    // Releasing the device stops and detaches every buffer it made.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Result setCooperativeLevel(platform::win32::WindowHandle window, uint32_t level);
    Result createBuffer(const BufferDescription& description, std::unique_ptr<Buffer>* out);
    // A second buffer over the same data, with its own position and volume.
    Result duplicateBuffer(const Buffer& original, std::unique_ptr<Buffer>* out);
    // The primary format last set, if any (the mixdown keeps its own rate).
    const WaveFormat* primaryFormat() const;

  private:
    std::shared_ptr<detail::DeviceState> state_;
};

// kNoDriver while the host has set no output (mixer.h).
Result createDevice(std::unique_ptr<Device>* out);

}  // namespace platform::audio
