#pragma once
// Remembers when the autopilot heading last changed: the compass displays
// show their heading line for a while after each change.
#include <cstdint>

namespace zentra {

// HeadingLineStyle, as its names are numbered.
enum class HeadingLineStyle : int32_t { None = 0, Dashed, Full };

class HeadingLineTimer {
  public:
    // Notes a new selected heading with the simulation time it came at.
    void follow(double apHeading, double simTime);
    // True while simTime is at most lineTime after the last change.
    bool recent(double simTime, double lineTime) const { return simTime <= changedAt_ + lineTime; }

    // The PFD's rule: follows the heading; shown for lineTime after a change
    // (lineTime > 0) or while heading hold is on (lineTime < 0), never with
    // style NONE.
    bool shown(double apHeading, double simTime, float lineTime, bool headingHold,
               HeadingLineStyle style);

  private:
    double lastApHeading_ = 0;
    double changedAt_ = 0;
};

}  // namespace zentra
