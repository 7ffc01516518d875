/*
 * Plays a sound held in several static buffers that share one WaveSource. play picks a buffer that
 * is not playing, restores it and refills it if it had been lost, applies only the controls named
 * in the creation flags, then starts it. fillBuffer rewinds the source first, so every fill starts
 * from the beginning of the data. restoreBuffer is the step both fill and play take before
 * touching a buffer.
 */
#include "sound/sound_clip.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace sound {

namespace pa = platform::audio;

SoundClip::SoundClip(std::vector<std::unique_ptr<pa::Buffer>> buffers, uint32_t bufferBytes,
                     uint32_t flags, std::unique_ptr<WaveSource> source)
    : buffers_(std::move(buffers)),
      bufferBytes_(bufferBytes),
      flags_(flags),
      source_(std::move(source)) {}

Result SoundClip::restoreBuffer(size_t index, bool* restored) {
    // Cleared first so the caller sees false on every early return.
    if (restored) *restored = false;
    if (index >= buffers_.size()) return kInvalidArg;
    pa::Buffer& b = *buffers_[index];
    uint32_t status = 0;
    if (const Result r = b.getStatus(&status); r != kOk) return r;
    if (!(status & pa::kStatusLost)) return kOk;
    // The device may refuse while another program holds it; it is asked
    // again for a while rather than forever.
    for (int tries = 0; b.restore() == pa::kBufferLost; ++tries) {
        if (tries == 100) return pa::kBufferLost;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (restored) *restored = true;
    return kOk;
}

Result SoundClip::fillBuffer(size_t index, bool repeat) {
    if (index >= buffers_.size() || !source_) return kNotInitialized;
    if (const Result r = restoreBuffer(index, nullptr); r != kOk) return r;
    uint8_t* data = nullptr;
    uint32_t bytes = 0;
    if (const Result r = buffers_[index]->lock(&data, &bytes); r != kOk) return r;
    const uint8_t silence = pa::silenceByte(source_->format());
    source_->rewind();
    uint32_t filled = source_->read(data, bytes);
    // An empty read silences the whole buffer even with repeat, since repeated reads of no data
    // would never fill it.
    if (filled == 0) {
        std::fill(data, data + bytes, silence);
    } else if (filled < bytes) {
        if (repeat) {
            // E.g. 3000 data bytes into an 8000-byte buffer: reads of 3000, 3000, then 2000.
            while (filled < bytes) {
                source_->rewind();
                filled += source_->read(data + filled, bytes - filled);
            }
        } else {
            std::fill(data + filled, data + bytes, silence);
        }
    }
    return buffers_[index]->unlock();
}

bool SoundClip::isPlaying() const {
    return std::any_of(buffers_.begin(), buffers_.end(), [](const auto& b) {
        uint32_t status = 0;
        return b->getStatus(&status) == kOk && (status & pa::kStatusPlaying);
    });
}

Result SoundClip::play(uint32_t priority, uint32_t playFlags, int32_t volume, int32_t frequency,
                       int32_t pan) {
    if (buffers_.empty()) return kNotInitialized;
    // buffers_.size() means none is free; a buffer whose status query fails counts as busy.
    size_t chosen = buffers_.size();
    for (size_t i = 0; i < buffers_.size(); ++i) {
        uint32_t status = 0;
        if (buffers_[i]->getStatus(&status) == kOk && !(status & pa::kStatusPlaying)) {
            chosen = i;
            break;
        }
    }
    if (chosen == buffers_.size()) {
        // All busy: any one of them. A fixed seed keeps runs repeatable.
        static std::minstd_rand random;
        chosen = random() % buffers_.size();
    }
    bool restored = false;
    if (const Result r = restoreBuffer(chosen, &restored); r != kOk) return r;
    // A buffer that had been lost is written again, without repeat, before it plays.
    if (restored) {
        if (const Result r = fillBuffer(chosen, false); r != kOk) return r;
    }
    pa::Buffer& b = *buffers_[chosen];
    if (flags_ & kClipVolumeControl) {
        if (const Result r = b.setVolume(volume); r != kOk) return r;
    }
    // kKeepFrequency leaves the frequency alone, while volume and pan are set on every play when
    // their controls were requested.
    if (frequency != kKeepFrequency && (flags_ & kClipFrequencyControl)) {
        if (const Result r = b.setFrequency(static_cast<uint32_t>(frequency)); r != kOk) return r;
    }
    if (flags_ & kClipPanControl) {
        if (const Result r = b.setPan(pan); r != kOk) return r;
    }
    return b.play(priority, playFlags);
}

Result SoundClip::stop() {
    Result result = kOk;
    // Every buffer is asked to stop even after a failure; the last failing result is returned.
    for (const auto& b : buffers_) {
        if (const Result r = b->stop(); r != kOk) result = r;
    }
    return result;
}

}  // namespace sound
