#include "simhost/video_recording.h"

#include "simhost/compositor.h"
#include "simhost/host_error.h"
#include "simhost/simulator.h"

namespace simhost {
namespace {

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
              sim.rate(), soundRate) {}

void VideoRecording::frame() {
    const PanelWindow& w = sim_.windows()[window_];
    if (w.shown || last_.empty()) last_ = composeWindow(w, sim_.panelLighting()).pixels;
    writer_.addPicture(last_);
}

}  // namespace simhost
