/*
 * Wraps a mixer output so each block of samples is written to it and then handed to a listener;
 * the rate and finish() pass straight through to the wrapped output.
 */
#include "simhost/sound_tap.h"

namespace simhost {
namespace {

class TappedOutput : public platform::audio::Output {
  public:
    TappedOutput(std::unique_ptr<platform::audio::Output> output, SoundListener listener)
        : output_(std::move(output)), listener_(std::move(listener)) {}
    uint32_t rate() const override { return output_->rate(); }
    void write(const int16_t* samples, size_t count) override {
        output_->write(samples, count);
        // The listener is called without a check, so tapOutput needs a non-empty one.
        listener_(samples, count);
    }
    bool finish() override { return output_->finish(); }

  private:
    std::unique_ptr<platform::audio::Output> output_;
    SoundListener listener_;
};

}  // namespace

std::unique_ptr<platform::audio::Output> tapOutput(std::unique_ptr<platform::audio::Output> output,
                                                   SoundListener listener) {
    return std::make_unique<TappedOutput>(std::move(output), std::move(listener));
}

}  // namespace simhost
