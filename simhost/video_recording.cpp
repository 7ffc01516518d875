#include "simhost/video_recording.h"

#include "simhost/compositor.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"

namespace simhost {
namespace {

// Pictures composed ahead of the encoder: enough to ride out a slow frame,
// few enough that the run's memory stays small (6 MB each on the default panel).
constexpr size_t kPicturesAhead = 3;

size_t mainWindow(Simulator& sim, const std::string& file) {
    const auto& windows = sim.windows();
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i].layout.isVc && windows[i].layout.ident == 0) return i;
    }
    throw HostError(file, 0, "the panel has no main window (Window00) to record (--video)");
}

}  // namespace

VideoRecording::VideoRecording(const std::string& file, Simulator& sim, uint32_t soundRate)
    : sim_(sim),
      window_(mainWindow(sim, file)),
      writer_(file, sim.windows()[window_].layout.width, sim.windows()[window_].layout.height,
              sim.rate(), soundRate),
      encoder_(kPicturesAhead) {}

void VideoRecording::frame() {
    const PanelWindow& w = sim_.windows()[window_];
    // An empty picture tells the encoder to repeat the one it holds.
    std::vector<uint32_t> picture;
    if (w.shown || !composed_) {
        picture = composeWindow(w, sim_.panelLighting()).pixels;
        composed_ = true;
    }
    encoder_.post([this, sound = std::move(sound_), picture = std::move(picture)]() mutable {
        writer_.addSound(sound.data(), sound.size());
        if (!picture.empty()) last_ = std::move(picture);
        writer_.addPicture(last_);
    });
    sound_.clear();
}

void VideoRecording::finish() {
    encoder_.post([this, sound = std::move(sound_)] {
        writer_.addSound(sound.data(), sound.size());
        writer_.finish();
    });
    sound_.clear();
    encoder_.wait();
}

}  // namespace simhost
