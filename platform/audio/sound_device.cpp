/*
 * Implements devices and buffers over the single mixer state from detail::mixer(), taking its
 * mutex before touching any shared field. A buffer adds its state to the mixer's list on
 * construction and removes it on destruction. Each buffer call runs through guarded(), which
 * applies the change under the lock and then reports a start or stop to the sound observer once
 * the lock is let go. Devices are not listed: each buffer carries its device's id, and releasing a
 * device finds its buffers by that id, stops them and marks them detached. createDevice fails
 * until the host has set an output.
 */
#include "platform/audio/sound_device.h"

#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "platform/audio/detail/mixer_state.h"

namespace platform::audio {

namespace {

using detail::BufferState;

// Runs `f` on the buffer under the mixer's lock; an observer event it
// returns is sent once the lock is let go.
template <class F>
Result guarded(const std::shared_ptr<BufferState>& state, F&& f) {
    auto& m = detail::mixer();
    std::optional<SoundEvent> event;
    std::function<void(const SoundEvent&)> observer;
    Result r;
    {
        std::lock_guard lock(m.mutex);
        r = f(*state, event);
        if (event) {
            // Stamped with the mix time of the change while the lock still holds the clock steady.
            event->time = detail::mixTime(m);
            // The observer is copied under the lock and called after it is released, so a callback
            // that calls back into these methods does not wait on a lock its caller still holds.
            observer = m.observer;
        }
    }
    if (event && observer) observer(*event);
    return r;
}

void registerBuffer(const std::shared_ptr<BufferState>& state) {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    m.buffers.push_back(state);
}

}  // namespace

Buffer::Buffer(std::shared_ptr<BufferState> state) : state_(std::move(state)) {
    // Every buffer joins the mixer's list, primary ones included, and ~Device finds them there.
    registerBuffer(state_);
}

Buffer::~Buffer() {
    auto& m = detail::mixer();
    std::lock_guard lock(m.mutex);
    // Only this handle's state leaves the list; a duplicate over the same data has its own state
    // and entry.
    std::erase(m.buffers, state_);
}

Result Buffer::lock(uint8_t** data, uint32_t* bytes) {
    if (!data || !bytes) return kInvalidParam;
    return guarded(state_, [&](BufferState& b, auto&) {
        // The primary buffer has only an empty data vector, so there is nothing to write into.
        if (b.primary) return kInvalidCall;
        *data = b.data->data();
        *bytes = static_cast<uint32_t>(b.data->size());
        return kOk;
    });
}

// lock() hands out the stored data itself, so there is nothing to copy back here.
Result Buffer::unlock() { return kOk; }

Result Buffer::play(uint32_t, uint32_t flags) {
    return guarded(state_, [&](BufferState& b, std::optional<SoundEvent>& event) {
        if (b.primary || b.detached) return kInvalidCall;
        const bool loop = (flags & kPlayLooping) != 0;
        // An event is sent only for a real change: a stopped buffer starting, or a switch between
        // one-shot and loop. Play twice sends one Play event, and Play then Loop sends Play and
        // then Loop.
        if (!b.playing || b.looping != loop) {
            event = SoundEvent{0.0, b.tag, loop ? SoundAction::Loop : SoundAction::Play, b.volume};
        }
        // Every non-primary buffer has at least one frame, because createBuffer requires a nonzero
        // multiple of blockAlign and duplicateBuffer copies frames.
        b.playing = b.frames > 0;
        b.looping = loop;
        return kOk;
    });
}

Result Buffer::stop() {
    return guarded(state_, [&](BufferState& b, std::optional<SoundEvent>& event) {
        // Stopping a buffer that is already stopped succeeds without an event.
        if (b.playing) event = SoundEvent{0.0, b.tag, SoundAction::Stop, b.volume};
        b.playing = false;
        return kOk;
    });
}

Result Buffer::getStatus(uint32_t* status) const {
    if (!status) return kInvalidParam;
    // Looping is reported only while the buffer plays, so a stopped buffer shows 0 even if its
    // last play was looping.
    return guarded(state_, [&](BufferState& b, auto&) {
        *status =
            (b.playing ? kStatusPlaying : 0u) | (b.playing && b.looping ? kStatusLooping : 0u);
        return kOk;
    });
}

Result Buffer::setVolume(int32_t v) {
    return guarded(state_, [&](BufferState& b, auto&) {
        // Controls are fixed by the flags given at creation, and duplicateBuffer copies them.
        if (!(b.flags & kControlVolume)) return kControlUnavailable;
        if (v < kVolumeMin || v > kVolumeMax) return kInvalidParam;
        b.volume = v;
        return kOk;
    });
}

Result Buffer::getVolume(int32_t* v) const {
    if (!v) return kInvalidParam;
    return guarded(state_, [&](BufferState& b, auto&) {
        if (!(b.flags & kControlVolume)) return kControlUnavailable;
        *v = b.volume;
        return kOk;
    });
}

Result Buffer::setFrequency(uint32_t hz) {
    return guarded(state_, [&](BufferState& b, auto&) {
        if (!(b.flags & kControlFrequency)) return kControlUnavailable;
        // 0 selects the format's rate; any other value must lie within 100 to 200000, so 50 fails
        // and 44100 passes.
        if (hz != 0 && (hz < 100 || hz > 200000)) return kInvalidParam;
        b.frequency = hz;
        return kOk;
    });
}

Result Buffer::setPan(int32_t pan) {
    return guarded(state_, [&](BufferState& b, auto&) {
        if (!(b.flags & kControlPan)) return kControlUnavailable;
        if (pan < -10000 || pan > 10000) return kInvalidParam;
        b.pan = pan;  // kept; the mixdown is mono
        return kOk;
    });
}

// The mixer never loses a buffer's memory.
Result Buffer::restore() { return kOk; }

Result Buffer::setFormat(const WaveFormat& format) {
    return guarded(state_, [&](BufferState& b, auto&) {
        if (!b.primary) return kInvalidCall;
        // device is set only on primary buffers, and the check above has already made sure of
        // that.
        if (b.device->level < kCooperationPriority) return kPriorityNeeded;
        if (!isPlayableFormat(format)) return kBadFormat;
        b.format = format;
        // Stored on the device as well, where primaryFormat() reads it.
        b.device->primaryFormat = format;
        return kOk;
    });
}

Result Buffer::getPlayPosition(uint32_t* bytes) const {
    if (!bytes) return kInvalidParam;
    // The upper 32 bits of position are read as a frame count and scaled to bytes: 100 frames of
    // 16-bit stereo (blockAlign 4) give 400.
    return guarded(state_, [&](BufferState& b, auto&) {
        *bytes = static_cast<uint32_t>((b.position >> 32) * b.format.blockAlign);
        return kOk;
    });
}

Device::Device(std::shared_ptr<detail::DeviceState> state) : state_(std::move(state)) {}

Device::~Device() {
    auto& m = detail::mixer();
    // Stop events are gathered under the lock and sent after it is released, as guarded() does.
    std::vector<SoundEvent> stopped;
    std::function<void(const SoundEvent&)> observer;
    {
        std::lock_guard lock(m.mutex);
        const double now = detail::mixTime(m);
        for (const auto& b : m.buffers) {
            if (b->deviceId != state_->id) continue;
            if (b->playing) stopped.push_back({now, b->tag, SoundAction::Stop, b->volume});
            b->playing = false;
            // Detached buffers stay alive for their owners but refuse play() and
            // duplicateBuffer().
            b->detached = true;
        }
        observer = m.observer;
    }
    if (observer) {
        for (const SoundEvent& e : stopped) observer(e);
    }
}

Result Device::setCooperativeLevel(platform::win32::WindowHandle window, uint32_t level) {
    // Only levels 1 to 4 are accepted; the window must be given but is not kept.
    if (!window || level < kCooperationNormal || level > kCooperationWritePrimary)
        return kInvalidParam;
    std::lock_guard lock(detail::mixer().mutex);
    state_->level = level;
    return kOk;
}

Result Device::createBuffer(const BufferDescription& d, std::unique_ptr<Buffer>* out) {
    if (!out) return kInvalidParam;
    auto state = std::make_shared<BufferState>();
    state->deviceId = state_->id;
    state->flags = d.flags;
    state->tag = d.tag;
    {
        std::lock_guard lock(detail::mixer().mutex);
        // setCooperativeLevel stores only 1 to 4, so a level of 0 is one it never set, and the
        // buffer is refused.
        if (state_->level == 0) return kInvalidCall;
    }
    if (d.flags & kBufferPrimary) {
        // A primary buffer takes no size or format; it gets an empty data vector and a link to the
        // device for setFormat().
        if (d.bytes != 0 || d.format) return kInvalidParam;
        state->primary = true;
        state->device = state_;
        state->data = std::make_shared<std::vector<uint8_t>>();
        *out = std::make_unique<Buffer>(state);
        return kOk;
    }
    if (!d.format || d.bytes == 0) return kInvalidParam;
    if (!isPlayableFormat(*d.format)) return kBadFormat;
    // The size must be whole frames and at most 1 GiB. With 16-bit stereo (blockAlign 4), 4410
    // bytes fails and 44100 bytes gives 11025 frames.
    if (d.bytes % d.format->blockAlign != 0 || d.bytes > (1u << 30)) return kInvalidParam;
    state->format = *d.format;
    try {
        // Filled with the format's silence byte so unwritten parts play as silence; a failed
        // allocation is returned as kOutOfMemory instead of escaping as an exception.
        state->data = std::make_shared<std::vector<uint8_t>>(d.bytes, silenceByte(*d.format));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    state->frames = d.bytes / d.format->blockAlign;
    *out = std::make_unique<Buffer>(state);
    return kOk;
}

Result Device::duplicateBuffer(const Buffer& original, std::unique_ptr<Buffer>* out) {
    if (!out) return kInvalidParam;
    auto state = std::make_shared<BufferState>();
    {
        std::lock_guard lock(detail::mixer().mutex);
        // The original is read under the lock. Its data vector is shared, not copied, so bytes
        // written through either buffer's lock() reach both.
        const BufferState& o = *original.state_;
        if (o.primary || o.detached) return kInvalidCall;
        // The copy belongs to this device, whichever device made the original.
        state->deviceId = state_->id;
        state->flags = o.flags;
        state->tag = o.tag;
        state->format = o.format;
        state->data = o.data;
        state->frames = o.frames;
    }
    *out = std::make_unique<Buffer>(state);
    return kOk;
}

const WaveFormat* Device::primaryFormat() const {
    std::lock_guard lock(detail::mixer().mutex);
    return state_->primaryFormat ? &*state_->primaryFormat : nullptr;
}

Result createDevice(std::unique_ptr<Device>* out) {
    if (!out) return kInvalidParam;
    auto& m = detail::mixer();
    auto state = std::make_shared<detail::DeviceState>();
    {
        std::lock_guard lock(m.mutex);
        if (!m.output) return kNoDriver;
        // Ids are handed out in order and only compared against the deviceId that buffers carry.
        state->id = m.nextDeviceId++;
    }
    *out = std::make_unique<Device>(std::move(state));
    return kOk;
}

}  // namespace platform::audio
