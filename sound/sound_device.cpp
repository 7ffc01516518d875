/*
 * Wraps one platform audio device. create must succeed before setPrimaryFormat or createClip,
 * which otherwise return kNotInitialized. createClip reads a wave resource into a WaveSource and
 * makes one static buffer sized to its data. It then adds further buffers as duplicates or fresh
 * ones and hands them all, with the source, to a new SoundClip.
 */
#include "sound/sound_device.h"

#include <vector>

namespace sound {

namespace pa = platform::audio;

Result SoundDevice::create(platform::win32::WindowHandle window, uint32_t level) {
    // The old device is dropped first, so a failed create leaves none and exists() is false.
    device_.reset();
    std::unique_ptr<pa::Device> device;
    if (const Result r = pa::createDevice(&device); r != kOk) return r;
    if (const Result r = device->setCooperativeLevel(window, level); r != kOk) return r;
    device_ = std::move(device);
    return kOk;
}

Result SoundDevice::setPrimaryFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
    if (!device_) return kNotInitialized;
    std::unique_ptr<pa::Buffer> primary;
    if (const Result r = device_->createBuffer({pa::kBufferPrimary, 0, nullptr, 0}, &primary);
        r != kOk) {
        return r;
    }
    pa::WaveFormat f;
    f.channels = channels;
    f.samplesPerSec = rate;
    f.bitsPerSample = bits;
    // PCM derived fields: mono, 8000 Hz, 8 bit gives blockAlign 1 and avgBytesPerSec 8000.
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = rate * f.blockAlign;
    return primary->setFormat(f);
}

Result SoundDevice::createClip(std::unique_ptr<SoundClip>* out, int resourceId,
                               platform::win32::ModuleHandle module, uint32_t flags,
                               uint32_t count) {
    if (resourceId == 0 || !out || count == 0) return kInvalidArg;
    if (!device_) return kNotInitialized;
    auto source = std::make_unique<WaveSource>();
    if (const Result r = source->openResource(module, resourceId); r != kOk) return r;
    if (source->dataSize() == 0) return kFail;

    // The primary flag is masked out so a clip never requests the primary buffer; the resource id
    // travels in the description.
    const pa::BufferDescription desc{(flags & ~pa::kBufferPrimary) | pa::kBufferStatic,
                                     source->dataSize(), &source->format(), resourceId};
    std::vector<std::unique_ptr<pa::Buffer>> buffers(1);
    // succeeded() also accepts success codes other than kOk, such as kNoVirtualization.
    if (const Result r = device_->createBuffer(desc, &buffers[0]); !succeeded(r)) return r;
    for (uint32_t i = 1; i < count; ++i) {
        std::unique_ptr<pa::Buffer> b;
        const Result r = (flags & kClipSeparateBuffers) ? device_->createBuffer(desc, &b)
                                                        : device_->duplicateBuffer(*buffers[0], &b);
        // An early return drops the buffers made so far and leaves *out unwritten.
        if (!succeeded(r)) return r;
        buffers.push_back(std::move(b));
    }
    auto clip =
        std::make_unique<SoundClip>(std::move(buffers), desc.bytes, flags, std::move(source));
    // Duplicates share the first buffer's data; buffers made afresh are
    // filled too, or they would play silence.
    const uint32_t filled = (flags & kClipSeparateBuffers) ? count : 1;
    for (uint32_t i = 0; i < filled; ++i) {
        if (const Result r = clip->fillBuffer(i, false); r != kOk) return r;
    }
    *out = std::move(clip);
    return kOk;
}

}  // namespace sound
