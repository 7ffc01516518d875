/*
 * Plays the mix through an SDL audio device as a bounded queue. makeLiveOutput starts SDL audio
 * and opens a mono 16-bit device, and the constructor unpauses it. write queues samples only up to
 * the byte limit. The destructor closes the device and quits the subsystem the factory started.
 */
#include "platform/audio/live_output.h"

#include <SDL.h>

namespace platform::audio {

namespace {

// Holds SDL's audio subsystem and one opened device.
class LiveOutput : public Output {
  public:
    LiveOutput(uint32_t rate, SDL_AudioDeviceID device, double maxQueuedSeconds)
        : rate_(rate),
          device_(device),
          maxQueuedBytes_(static_cast<Uint32>(maxQueuedSeconds * rate) * sizeof(int16_t)) {
        SDL_PauseAudioDevice(device_, 0);
    }
    ~LiveOutput() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LiveOutput(const LiveOutput&) = delete;
    LiveOutput& operator=(const LiveOutput&) = delete;

    uint32_t rate() const override { return rate_; }
    void write(const int16_t* samples, size_t count) override {
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        if (queued >= maxQueuedBytes_) return;
        // With 11000 bytes queued under that limit only 12 samples fit; the rest of the call's
        // samples are dropped.
        const size_t room = (maxQueuedBytes_ - queued) / sizeof(int16_t);
        if (count > room) count = room;
        SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(int16_t)));
    }

  private:
    uint32_t rate_;
    SDL_AudioDeviceID device_;
    Uint32 maxQueuedBytes_;
};

}  // namespace

std::unique_ptr<Output> makeLiveOutput(uint32_t rate, double maxQueuedSeconds,
                                       std::string* problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (problem) *problem = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // SDL converts to what the device takes; the mix keeps its own rate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        if (problem) *problem = SDL_GetError();
        // Balances the successful init above, since no LiveOutput exists to quit it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<LiveOutput>(rate, device, maxQueuedSeconds);
}

}  // namespace platform::audio
