/*
 * Converts wall time to simulation time through an anchor pair of simulation time and wall time,
 * plus the speed. Every pause or speed change re-anchors at the current simulation time, so
 * simulation time never jumps when the pace changes.
 */
#include "simhost/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace simhost {

FramePacer::FramePacer(double rate, double now) : rate_(rate), wallAnchor_(now) {}

double FramePacer::simTime(double now) const {
    return paused_ ? simAnchor_ : simAnchor_ + (now - wallAnchor_) * speed_;
}

void FramePacer::anchor(double simTime, double now) {
    simAnchor_ = simTime;
    wallAnchor_ = now;
}

int64_t FramePacer::dueFrame(double now) const {
    // A millionth of a frame of slack keeps a frame on its own time.
    return static_cast<int64_t>(std::floor(simTime(now) * rate_ + 1e-6));
}

double FramePacer::dueTime(int64_t frame, double now) const {
    if (paused_) return now + 1.0;
    // The inverse of dueFrame: at rate 60, speed 2 and anchors sim 0 and wall 10, frame 120 (2 s
    // of simulation) falls due at 10 + 2 / 2 = 11.
    const double t = wallAnchor_ + (static_cast<double>(frame) / rate_ - simAnchor_) / speed_;
    return std::max(t, now);
}

void FramePacer::togglePause(double now) {
    anchor(simTime(now), now);
    paused_ = !paused_;
}

void FramePacer::setSpeed(double speed, double now) {
    anchor(simTime(now), now);
    speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
}

void FramePacer::resumeFrom(int64_t frame, double now) {
    anchor(static_cast<double>(frame) / rate_, now);
}

}  // namespace simhost
