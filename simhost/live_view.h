#pragma once
// simhost view: the frame loop of a run, live in windows on the screen at
// the clock's pace, with the mouse, keys and sound (docs/live-view.md).
#include <cstdint>
#include <iosfwd>
#include <map>

#include "simhost/element_paint.h"
#include "simhost/run_options.h"

namespace simhost {

class Simulator;

// A frame of the live view once it is drawn, before it goes on the screen.
struct LiveFrame {
    int64_t frame = 0;
    uint32_t cockpitWindowId = 0;               // SDL's id of the cockpit window
    std::map<size_t, uint32_t> popupWindowIds;  // by panel window index, while shown
    WindowPicture screenshot;                   // the cockpit window as it is shown
};

// What a test sees of the live view. Events it pushes into SDL's queue are
// taken before the next frame, as the user's are.
class LiveViewProbe {
  public:
    virtual ~LiveViewProbe() = default;
    virtual void shown(Simulator& sim, const LiveFrame& frame) = 0;
};

// Returns the exit status (0) once the user quits, or after
// options.viewFrames frames flown as fast as they go (their times go to
// report); throws HostError on bad input or when no window can be opened.
int runLiveView(const RunOptions& options, std::ostream& report, std::ostream& warnings,
                LiveViewProbe* probe = nullptr);

}  // namespace simhost
