#pragma once
// The snapshot file (docs/simhost.md): every value of the zentra snapshot by
// its getter name, at each captured frame, as CSV. The tool samples with the
// zentra sampler once per frame, after the frame's gauge services, as the
// MainGauge does, so the values are the ones the displays draw from.
#include <cstdint>
#include <string>

#include "host/panels.h"
#include "simhost/frame_observer.h"

namespace zentra_tool {

class SnapshotRecorder final : public simhost::FrameObserver {
  public:
    // Points the tool's own copy of the module's ImportTable at simhost's
    // function table for as long as it lives.
    explicit SnapshotRecorder(std::string file);
    ~SnapshotRecorder() override;
    SnapshotRecorder(const SnapshotRecorder&) = delete;
    SnapshotRecorder& operator=(const SnapshotRecorder&) = delete;

    void frame(const simhost::Simulator& sim, int64_t frame, bool captured) override;
    // Writes the file (atomically); throws HostError when it cannot.
    void finish() override;

  private:
    std::string file_;
    std::string text_;
    host::PanelsTable table_{};
};

}  // namespace zentra_tool
