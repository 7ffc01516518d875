/*
 * Runs the interactive view. It builds the simulator from the run options, opens an SDL window for
 * the cockpit and one for each shown popup, then loops: take input, fly the frames the wall clock
 * says are due, draw and present. LiveView turns keys and mouse actions into events queued on the
 * simulator and keeps the pacer that decides which frame is due. LiveSound sends the mix to the
 * sound device for the same span. With a frame limit the loop runs unpaced and reports frame
 * timings at the end; otherwise it reports the frames flown.
 */
#include "simhost/live_view.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/audio/live_output.h"
#include "platform/audio/mixer.h"
#include "platform/audio/outputs.h"
#include "simhost/compositor.h"
#include "simhost/detail/sdl_objects.h"
#include "simhost/frame_loop.h"
#include "simhost/frame_pacer.h"
#include "simhost/live_keys.h"
#include "simhost/live_layout.h"
#include "simhost/live_window.h"
#include "simhost/output_paths.h"
#include "simhost/run_setup.h"
#include "simhost/sound_recording.h"

namespace simhost {

namespace pa = platform::audio;

namespace {

// The positions of the cockpit's ND range selector, nautical miles.
constexpr float kNdRanges[] = {5, 10, 20, 40, 80, 160, 320};
constexpr int kNdModes = 3;  // ARC, ROSE, PLAN

// At most this many frames are flown before one is shown; a loop further
// behind goes on from where it is.
constexpr int64_t kMaxFramesPerShow = 4;
// The sound waiting to be played is kept this short.
constexpr double kMaxQueuedSound = 0.25;

// A steady clock, so changes to the system time do not disturb the pace.
double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The mix plays on the sound device for the view's life; with no device it
// is mixed and dropped, so the modules' sound works as in a run.
class LiveSound {
  public:
    // The output is set for the object's lifetime and cleared by the destructor; a failed device
    // gives one warning and a null output at the same rate.
    explicit LiveSound(std::ostream& warnings) {
        std::string problem;
        auto out = pa::makeLiveOutput(kMixRate, kMaxQueuedSound, &problem);
        if (!out) {
            warnings << "warning: simhost view: no sound: " << problem << "\n";
            out = pa::makeNullOutput(kMixRate);
        }
        pa::setOutput(std::move(out));
    }
    ~LiveSound() { pa::setOutput(nullptr); }
    LiveSound(const LiveSound&) = delete;
    LiveSound& operator=(const LiveSound&) = delete;
};

// The view's windows, the user's input and the pace.
class LiveView {
  public:
    // Members are initialised in declaration order: mainWindow_ before popups_, and pacer_ before
    // cockpit_, whose title() reads the pacer. A panel without panel windows throws here, so no
    // view is built.
    LiveView(Simulator& sim, const RunOptions& o)
        : sim_(sim),
          mainWindow_(mainPanelWindow(sim.windows())),
          popups_(popupWindows(sim.windows())),
          pacer_(sim.rate(), wallSeconds()),
          unpaced_(o.viewFrames > 0),
          cockpit_(title(), sim.windows()[mainWindow_].layout.width,
                   sim.windows()[mainWindow_].layout.height) {}

    bool quit() const { return quit_; }

    // Drains pending SDL events, stopping as soon as one asks to quit.
    void takeInput() {
        SDL_Event e;
        while (!quit_ && SDL_PollEvent(&e)) handle(e);
    }

    // Draws every view window from the gauges' latest pictures.
    void draw() {
        // Popups are opened or closed first to match the simulator; the cockpit layout is
        // recomputed every frame because the view mode and the shown screens can change.
        for (size_t i : popups_) syncPopup(i);
        cockpitPlaced_ = cockpitLayout(sim_.windows(), mainWindow_, sim_.viewMode(),
                                       cockpit_.width(), cockpit_.height());
        drawWindow(cockpit_, cockpitPlaced_);
        for (auto& [i, w] : popupViews_) drawWindow(*w, {{i, 0, 0, 1.0}});
    }
    // Called between draw and present, so the screenshot holds the frame just drawn.
    LiveFrame frame(int64_t frame) {
        LiveFrame f;
        f.frame = frame;
        f.cockpitWindowId = cockpit_.id();
        for (auto& [i, w] : popupViews_) f.popupWindowIds[i] = w->id();
        f.screenshot = cockpit_.readPixels();
        return f;
    }
    void present() {
        cockpit_.present();
        for (auto& [i, w] : popupViews_) w->present();
    }

    // Waits for input until the next frame falls due, a quarter second at most.
    void waitForFrame(int64_t next) {
        // Unpaced views never wait. The quarter-second cap keeps input handled while paused or
        // slow, and the extra millisecond rounds up; e.g. 0.0102 s waits 11 ms.
        if (unpaced_) return;
        const double now = wallSeconds();
        const double wait = std::min(pacer_.dueTime(next, now) - now, 0.25);
        if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000.0) + 1);
    }

    // Unpaced, the next frame is due at once, so frames run back to back.
    int64_t dueFrame(int64_t next) const {
        return unpaced_ ? next : pacer_.dueFrame(wallSeconds());
    }
    // Frame 0 falls due now: the gauges' start took what it took.
    void startClock() { pacer_ = FramePacer(sim_.rate(), wallSeconds()); }
    // Moves the pacer to the frame reached, dropping the frames the loop could not catch up on.
    void behind(int64_t reached) { pacer_.resumeFrom(reached, wallSeconds()); }
    // The frames flown have taken every key's change.
    void stepped() {
        // Frames have run, so the queued events have reached the simulator and the block's values
        // are read again.
        pendingShared_.clear();
        pendingView_.reset();
    }

  private:
    // E.g. at double speed the title ends " (x2)"; while paused it shows " (paused)" without the
    // speed.
    std::string title() const {
        std::string t = "simhost view: " + sim_.panel().file;
        if (pacer_.paused()) return t + " (paused)";
        if (pacer_.speed() != 1.0) {
            char s[32];
            std::snprintf(s, sizeof s, " (x%g)", pacer_.speed());
            t += s;
        }
        return t;
    }

    void drawWindow(LiveWindow& view, const std::vector<PlacedWindow>& placed) {
        std::vector<const WindowPicture*> refs;
        for (const PlacedWindow& p : placed) {
            // Keyed by window, so each picture is composed into the same memory every frame.
            WindowPicture& pic = pictures_[p.window];
            composeWindow(sim_.windows()[p.window], sim_.panelLighting(), pic);
            refs.push_back(&pic);
        }
        view.draw(placed, refs);
    }

    // A popup window is a view window while it is shown.
    void syncPopup(size_t i) {
        const PanelWindow& w = sim_.windows()[i];
        auto it = popupViews_.find(i);
        // Creates the view window when the simulator shows the popup; erasing the entry when it is
        // hidden destroys that LiveWindow.
        if (w.shown && it == popupViews_.end()) {
            popupViews_.emplace(
                i, std::make_unique<LiveWindow>(w.layout.section, w.layout.width, w.layout.height));
        } else if (!w.shown && it != popupViews_.end()) {
            popupViews_.erase(it);
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeWindow(e.window.windowID);
                break;
            case SDL_KEYDOWN:
                // Auto-repeated key downs are ignored, so holding + doubles the speed once.
                if (auto c = liveCommandForKey(e.key.keysym.sym); c && !e.key.repeat) command(*c);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouse(e.button.windowID, e.button.x, e.button.y, EventKind::Click, true, 1);
                }
                break;
            case SDL_MOUSEWHEEL: {
                int y = e.wheel.y;
                // Flipped wheels are negated so positive y means up; steps is the size of the
                // turn.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                if (y != 0) {
                    mouse(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY, EventKind::Wheel, y > 0,
                          std::abs(y));
                }
                break;
            }
            default:
                break;
        }
    }

    void closeWindow(uint32_t id) {
        // Closing the cockpit quits; closing a popup queues a Close event naming its section, and
        // syncPopup drops the view once the simulator no longer shows it.
        if (id == cockpit_.id()) {
            quit_ = true;
            return;
        }
        for (auto& [i, w] : popupViews_) {
            if (w->id() == id) queue(EventKind::Close, i);
        }
    }

    void mouse(uint32_t id, int x, int y, EventKind kind, bool up, int steps) {
        const std::vector<PlacedWindow>* placed = nullptr;
        std::vector<PlacedWindow> popup;
        // A popup view uses one placement at its origin with scale 1; an id matching no view
        // leaves the list empty, so mouseTarget finds nothing.
        if (id == cockpit_.id()) {
            placed = &cockpitPlaced_;
        } else {
            for (auto& [i, w] : popupViews_) {
                if (w->id() == id) popup = {{i, 0, 0, 1.0}};
            }
            placed = &popup;
        }
        const auto target = mouseTarget(sim_.windows(), *placed, x, y);
        if (!target) return;
        // The event names the window by its section and the gauge by its placement key, with the
        // point in the gauge's units.
        ScenarioEvent e;
        e.kind = kind;
        e.window = sim_.windows()[target->window].layout.section;
        e.gauge = target->gauge->placement().key;
        e.x = target->x;
        e.y = target->y;
        e.up = up;
        e.steps = steps;
        sim_.queueLiveEvent(e);
    }

    void queue(EventKind kind, size_t window) {
        ScenarioEvent e;
        e.kind = kind;
        e.window = sim_.windows()[window].layout.section;
        sim_.queueLiveEvent(e);
    }

    // A selector's value: the one a key set since the last frame, else the block's.
    std::optional<double> sharedNow(const char* field) const {
        // A value set by a key since the last frame wins, so two presses before a frame step twice
        // instead of both starting from the block's old value; without a shared block the key does
        // nothing.
        if (auto it = pendingShared_.find(field); it != pendingShared_.end()) return it->second;
        if (const SharedDataBlock* block = sim_.sharedData()) {
            return block->get(*findSharedField(field));
        }
        return std::nullopt;
    }

    void shared(const char* field, double value) {
        // Kept here as well as queued, since the block shows the value only after a frame has run.
        pendingShared_[field] = value;
        ScenarioEvent e;
        e.kind = EventKind::Shared;
        e.field = field;
        e.value = value;
        sim_.queueLiveEvent(e);
    }

    void command(const LiveCommand& c) {
        const double now = wallSeconds();
        switch (c.action) {
            case LiveAction::Quit:
                quit_ = true;
                break;
            case LiveAction::Pause:
                pacer_.togglePause(now);
                break;
            case LiveAction::Faster:
                pacer_.setSpeed(pacer_.speed() * 2, now);
                break;
            case LiveAction::Slower:
                pacer_.setSpeed(pacer_.speed() / 2, now);
                break;
            case LiveAction::RealTime:
                pacer_.setSpeed(1.0, now);
                break;
            case LiveAction::TogglePopup:
                // Number keys past the popup count do nothing; e.g. with two popups, key 3 (index
                // 2) is ignored.
                if (static_cast<size_t>(c.index) < popups_.size()) {
                    queue(EventKind::Toggle, popups_[c.index]);
                }
                break;
            case LiveAction::ToggleView: {
                ScenarioEvent e;
                e.kind = EventKind::View;
                // Judged on a pending toggle if there is one, so presses before the next frame
                // alternate between the virtual cockpit and kInitialViewMode.
                e.value = viewNow() == kVirtualCockpitView ? kInitialViewMode : kVirtualCockpitView;
                pendingView_ = static_cast<int>(e.value);
                sim_.queueLiveEvent(e);
                break;
            }
            case LiveAction::NdMode:
                if (auto mode = sharedNow("nd_mode")) {
                    shared("nd_mode",
                           (std::clamp(static_cast<int>(*mode), 0, kNdModes - 1) + 1) % kNdModes);
                }
                break;
            case LiveAction::NdRangeUp:
            case LiveAction::NdRangeDown:
                if (auto range = sharedNow("nd_range")) {
                    shared("nd_range", nextNdRange(*range, c.action == LiveAction::NdRangeUp));
                }
                break;
        }
        // Each command refreshes the title, so a pace change shows at once.
        cockpit_.setTitle(title());
    }

    int viewNow() const { return pendingView_ ? *pendingView_ : sim_.viewMode(); }

    // Returns the next listed range above or below, holding at the ends; an unlisted value snaps
    // to a neighbour, e.g. 30 goes up to 40 and down to 20, and 320 up stays 320.
    static double nextNdRange(double range, bool up) {
        if (up) {
            for (float r : kNdRanges) {
                if (r > range) return r;
            }
            return std::end(kNdRanges)[-1];
        }
        for (auto r = std::rbegin(kNdRanges); r != std::rend(kNdRanges); ++r) {
            if (*r < range) return *r;
        }
        return kNdRanges[0];
    }

    Simulator& sim_;
    size_t mainWindow_;
    std::vector<size_t> popups_;
    FramePacer pacer_;  // before the window: its title shows the pace
    bool unpaced_;
    LiveWindow cockpit_;
    std::vector<PlacedWindow> cockpitPlaced_;
    std::map<size_t, std::unique_ptr<LiveWindow>> popupViews_;
    // Each panel window's picture, composed afresh every frame into the same memory.
    std::map<size_t, WindowPicture> pictures_;
    bool quit_ = false;
    // What keys set since the last frame, which has not reached the simulator yet.
    std::map<std::string, double> pendingShared_;
    std::optional<int> pendingView_;
};

// Wall and processor milliseconds of the frames of an unpaced view.
struct FrameTimes {
    std::vector<double> wall, cpu;
};

// std::clock ticks divided by CLOCKS_PER_SEC give seconds.
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The processor time counts every thread of the process: on a busy machine
// the wall time is the processor's share, the processor time the work.
void reportFrameTimes(FrameTimes t, double rate, std::ostream& report) {
    if (t.wall.empty()) return;
    double wallSum = 0, cpuSum = 0;
    for (double m : t.wall) wallSum += m;
    for (double m : t.cpu) cpuSum += m;
    const double mean = wallSum / t.wall.size();
    std::sort(t.wall.begin(), t.wall.end());
    // The index is count × 95 / 100, capped at the last; e.g. 40 frames give index 38, and 1 frame
    // gives index 0.
    const double p95 = t.wall[std::min(t.wall.size() - 1, t.wall.size() * 95 / 100)];
    char line[320];
    std::snprintf(line, sizeof line,
                  "simhost view: %zu frames, %.1f ms a frame on average (%.1f per second), "
                  "95%% within %.1f ms, slowest %.1f ms, %.1f ms of processor time a frame; "
                  "%g per second needs %.1f ms\n",
                  t.wall.size(), mean, 1000.0 / mean, p95, t.wall.back(), cpuSum / t.cpu.size(),
                  rate, 1000.0 / rate);
    report << line;
}

}  // namespace

int runLiveView(const RunOptions& o, std::ostream& report, std::ostream& warnings,
                LiveViewProbe* probe) {
    // The events output is checked against the input files and its folders are made before the
    // run, so a bad path fails before any window opens.
    if (!o.eventsFile.empty()) {
        const std::vector<OutputPath> outputs = {{o.eventsFile, "--events"}};
        checkOutputs(outputs, {o.panelFile, o.scenarioFile});
        makeOutputFolders(outputs);
    }
    RunSetup setup(o);
    Simulator& sim = setup.sim();
    // Made before the view opens its windows; locals are destroyed in reverse order, so the sound
    // and the view go before the video.
    detail::SdlVideo video;
    LiveView view(sim, o);
    LiveSound sound(warnings);
    FrameLoop loop(sim);
    loop.start();
    // The clock starts after loop.start, so the gauges' start-up time does not count as lateness.
    view.startClock();
    FrameTimes times;
    int64_t next = 0;
    while (!view.quit()) {
        view.takeInput();
        if (view.quit()) break;
        // A due frame below next means nothing is due yet, and the pass only waits.
        const int64_t due = view.dueFrame(next);
        if (due >= next) {
            const double started = wallSeconds();
            const double startedCpu = cpuSeconds();
            // At most kMaxFramesPerShow frames a pass; the sound is advanced to each frame's time
            // before that frame runs.
            for (int64_t n = 0; n < kMaxFramesPerShow && next <= due; ++n, ++next) {
                pa::advanceTo(sim.timeOfFrame(next));
                loop.step(next);
            }
            view.stepped();
            // Frames still owed after the cap are dropped by moving the pacer to the frame
            // reached.
            if (next <= due) view.behind(next);
            view.draw();
            // The probe sees the last frame flown, next - 1.
            if (probe) probe->shown(sim, view.frame(next - 1));
            view.present();
            // Unpaced, each pass's wall and processor time is kept, and the loop ends once
            // viewFrames frames have run.
            if (o.viewFrames > 0) {
                times.wall.push_back((wallSeconds() - started) * 1000.0);
                times.cpu.push_back((cpuSeconds() - startedCpu) * 1000.0);
                if (next >= o.viewFrames) break;
            }
        }
        view.waitForFrame(next);
    }
    // Reached whether the loop ended by quitting or by the frame limit; the events log is written
    // after it.
    loop.finish();
    if (!o.eventsFile.empty()) sim.eventLog().write(o.eventsFile);
    if (o.viewFrames > 0) {
        reportFrameTimes(std::move(times), sim.rate(), report);
    } else {
        char line[128];
        std::snprintf(line, sizeof line, "simhost view: %lld frames (%g s of simulation time)\n",
                      static_cast<long long>(next), sim.timeOfFrame(next));
        report << line;
    }
    return 0;
}

}  // namespace simhost
