#pragma once
// The built orvane module flown through simhost in process: a panel with the
// five gauges and the two MFD page windows, a scenario with keypad and button
// bar clicks by name, and what the gauges sent and show.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "simhost/frame_loop.h"
#include "simhost/simulator.h"

namespace orvane_test {

// "1".."9", "0", "CLR", "ENTER" are keys; "COM", "NAV", "A-A", "A-G" buttons.
// One click every 0.1 s from `start`.
std::string clicks(double start, std::initializer_list<const char*> names);

struct KeyEvent {
    int64_t id;
    int64_t parameter;
    bool operator==(const KeyEvent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const KeyEvent& e);

class OrvaneRun {
  public:
    explicit OrvaneRun(const std::string& scenario, const std::string& panel = defaultPanel());
    ~OrvaneRun();
    static std::string defaultPanel();

    void stepTo(double seconds);
    std::vector<KeyEvent> keyEvents() const;
    // The texts of a gauge's fields in element order, as last updated.
    std::vector<std::string> texts(const std::string& gauge);
    // Only the fields the gauge shows (not hidden, text not empty).
    std::vector<std::string> shownTexts(const std::string& gauge);
    simhost::Simulator& sim() { return sim_; }

  private:
    simhost::GaugeInstance& gauge(const std::string& name);
    simhost::Simulator sim_;
    simhost::FrameLoop loop_{sim_};
    int64_t frame_ = 0;
};

}  // namespace orvane_test
