/*
 * Drives each gauge through its life by sending service ids to its header's callback and calling
 * its header's routines, with a CurrentGauge scope around every call. start, step and finish run
 * in that order. started_ is set once every gauge is connected, so finish, which the destructor
 * also calls, kills and disconnects only after a connect pass and does so once.
 */
#include "simhost/frame_loop.h"

#include "platform/win32/sync.h"

namespace simhost {

void FrameLoop::service(GaugeInstance& g, int32_t id) {
    host::GaugeHeader* h = g.header();
    // A gauge without a callback gets no service ids, but its routines still run.
    if (!h->callback) return;
    CurrentGauge scope(sim_, &g);
    h->callback(h, id, 0);
}

void FrameLoop::routine(GaugeInstance& g, host::GaugeRoutine r) {
    if (!r) return;
    CurrentGauge scope(sim_, &g);
    r(g.header());
}

void FrameLoop::start() {
    auto& gauges = sim_.gauges();
    for (auto& g : gauges) service(*g, host::kConnectToWindow);
    // Set before query, so a throw in query, install or initialize still leads finish to kill and
    // disconnect every gauge.
    started_ = true;
    for (auto& g : gauges) {
        service(*g, host::kPreQuery);
        routine(*g, g->header()->query);
        service(*g, host::kPostQuery);
    }
    for (auto& g : gauges) {
        service(*g, host::kPreInstall);
        routine(*g, g->header()->install);
        service(*g, host::kPostInstall);
    }
    for (auto& g : gauges) {
        service(*g, host::kPreInitialize);
        routine(*g, g->header()->initialize);
        service(*g, host::kPostInitialize);
    }
    for (PanelWindow& w : sim_.windows()) {
        // Virtual cockpit windows and hidden windows get no panel open here; later opens come from
        // the events that panelEvents reads.
        if (w.layout.isVc || !w.shown) continue;
        for (GaugeInstance* g : w.gauges) service(*g, host::kPanelOpen);
    }
}

void FrameLoop::panelEvents() {
    // Taken after advance, so the events reflect this frame; window is an index into windows().
    for (auto [window, opened] : sim_.takePanelEvents()) {
        for (GaugeInstance* g : sim_.windows()[window].gauges) {
            service(*g, opened ? host::kPanelOpen : host::kPanelClose);
        }
    }
}

void FrameLoop::step(int64_t frame) {
    sim_.advance(frame);
    panelEvents();
    auto& gauges = sim_.gauges();
    for (auto& g : gauges) {
        service(*g, host::kPreUpdate);
        routine(*g, g->header()->update);
        service(*g, host::kPostUpdate);
    }
    for (auto& g : gauges) {
        // Gauges on hidden windows are still updated but not drawn.
        if (!sim_.windows()[g->windowIndex()].shown) continue;
        service(*g, host::kPreDraw);
        // A picture drawn by a module's thread is complete before it is
        // taken, and the same on every run.
        platform::win32::waitForIdleThreads();
        routine(*g, g->header()->draw);
        service(*g, host::kPostDraw);
    }
    // The frame ends with the modules' threads idle, whatever woke them.
    platform::win32::waitForIdleThreads();
}

void FrameLoop::finish() {
    if (!started_) return;
    auto& gauges = sim_.gauges();
    for (auto& g : gauges) {
        service(*g, host::kPreKill);
        routine(*g, g->header()->kill);
        service(*g, host::kPostKill);
    }
    // Disconnect runs in reverse panel order, the mirror of connect.
    for (auto it = gauges.rbegin(); it != gauges.rend(); ++it) service(**it, host::kDisconnect);
    // Cleared so a later call, such as the destructor's, does nothing.
    started_ = false;
}

}  // namespace simhost
