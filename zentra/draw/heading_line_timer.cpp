/*
 * Tracks when the autopilot heading changes in simulation time and decides, each frame, whether
 * the heading line is drawn.
 */
#include "zentra/draw/heading_line_timer.h"

namespace zentra {

void HeadingLineTimer::follow(double apHeading, double simTime) {
    // The comparison is exact, so any change restarts the timer, while a repeated heading keeps
    // its first time.
    if (apHeading != lastApHeading_) {
        lastApHeading_ = apHeading;
        changedAt_ = simTime;
    }
}

bool HeadingLineTimer::shown(double apHeading, double simTime, float lineTime, bool headingHold,
                             HeadingLineStyle style) {
    follow(apHeading, simTime);
    // Style NONE means no heading line, whatever the time says.
    if (style == HeadingLineStyle::None) return false;
    if (lineTime > 0) return recent(simTime, lineTime);
    if (lineTime < 0) return headingHold;
    return false;
}

}  // namespace zentra
