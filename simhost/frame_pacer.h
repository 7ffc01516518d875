#pragma once
// The live view's pace: which frame the simulation should have reached at a
// time of the wall clock, at a speed the user sets or paused. Times are
// seconds of any steady clock; the pacer keeps no clock of its own.
#include <cstdint>

namespace simhost {

class FramePacer {
  public:
    // Frame 0 is due at `now`.
    FramePacer(double rate, double now);

    // The last frame due at `now` (frames are at n / rate of simulation time).
    int64_t dueFrame(double now) const;
    // The wall time at which `frame` falls due (never earlier than `now`
    // when paused: then it is not due at all, and this is `now` + 1 s).
    double dueTime(int64_t frame, double now) const;

    void togglePause(double now);
    bool paused() const { return paused_; }
    // Speed: simulation seconds per wall second, kept to 1/8 .. 16.
    void setSpeed(double speed, double now);
    double speed() const { return speed_; }

    // The loop fell behind and only reached `frame`: the pace goes on from
    // there rather than racing to catch up.
    void resumeFrom(int64_t frame, double now);

    static constexpr double kMinSpeed = 0.125;
    static constexpr double kMaxSpeed = 16.0;

  private:
    double simTime(double now) const;
    void anchor(double simTime, double now);

    double rate_;
    double wallAnchor_;
    double simAnchor_ = 0.0;
    double speed_ = 1.0;
    bool paused_ = false;
};

}  // namespace simhost
