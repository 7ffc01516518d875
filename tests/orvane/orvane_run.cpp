/*
 * Builds a simhost simulator from a panel text and a scenario text, starts its frame loop, and
 * steps it in frames of 1/18 s. It then reads back the key events in the event log and the string
 * fields of named gauges. clicks turns key and button names into scenario click lines aimed at the
 * centre of each one's box on the Control Panel or Button Bar gauge. OrvaneRun keeps the next
 * frame to run, so successive stepTo calls only move forward. The destructor finishes the loop
 * that the constructor started.
 */
#include "tests/orvane/orvane_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "orvane/orvane_layout.h"

namespace orvane_test {
namespace {

// The gauge name is quoted because names such as "Control Panel" hold spaces.
std::string clickAt(double t, const char* gauge, const host::Box& b) {
    return std::to_string(t) + " click 0 \"orvane!" + gauge + "\" " +
           std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\n";
}

// This array is indexed by the integer value of each KeySpec's key, so its order must follow that
// enumeration.
const char* const kKeyNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "CLR", "ENTER"};

}  // namespace

std::string clicks(double start, std::initializer_list<const char*> names) {
    std::string out;
    double t = start;
    for (const char* name : names) {
        bool found = false;
        for (const orvane::KeySpec& k : orvane::kKeys) {
            // Every key and every button whose name matches gets a click at the same time. An
            // unknown name throws rather than being dropped, so a typo cannot make a case pass
            // silently.
            if (std::strcmp(kKeyNames[static_cast<int>(k.key)], name) == 0) {
                out += clickAt(t, "Control Panel", k.box);
                found = true;
            }
        }
        for (const orvane::ButtonSpec& b : orvane::kButtons) {
            if (std::strcmp(b.legend, name) == 0) {
                out += clickAt(t, "Button Bar", b.box);
                found = true;
            }
        }
        if (!found) throw std::invalid_argument(std::string("no key or button ") + name);
        t += 0.1;
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const KeyEvent& e) {
    return os << "{" << e.id << ", 0x" << std::hex << e.parameter << std::dec << "}";
}

// The constructor passes the same 18.0 that stepTo uses to turn seconds into frames. loop_ is
// declared after sim_, so it is built on a finished simulator.
OrvaneRun::OrvaneRun(const std::string& scenario, const std::string& panel)
    : sim_(simhost::parsePanel(panel, "orvane.ini"), simhost::parseScenario(scenario, "orvane.scn"),
           simhost::RunSettings{GAUGE_MODULE_DIR, 18.0}) {
    loop_.start();
}

OrvaneRun::~OrvaneRun() { loop_.finish(); }

std::string OrvaneRun::defaultPanel() {
    return "[Window00]\nsize=700,400\n"
           "gauge00=orvane!DED, 0, 0\n"
           "gauge01=orvane!Control Panel, 0, 60\n"
           "gauge02=orvane!Button Bar, 0, 170\n"
           "gauge03=orvane!Left EFIS, 240, 0\n"
           "gauge04=orvane!Right EFIS, 400, 0\n"
           "[Window01]\nident=10200\nsize=50,50\nvisible=0\n"
           "[Window02]\nident=10201\nsize=50,50\nvisible=0\n"
           "[Window03]\nident=10104\nsize=50,50\nvisible=0\n";
}

void OrvaneRun::stepTo(double seconds) {
    // Frames run from frame_ through lround(seconds × 18), inclusive. For example, stepTo(1.25)
    // runs through frame 23, since 22.5 rounds away from zero. A later call with an earlier time
    // runs nothing.
    for (; frame_ <= std::lround(seconds * 18.0); ++frame_) loop_.step(frame_);
}

std::vector<KeyEvent> OrvaneRun::keyEvents() const {
    std::vector<KeyEvent> out;
    // Only entries of kind "key_event" are kept, in log order.
    for (const simhost::LoggedEvent& e : const_cast<simhost::Simulator&>(sim_).eventLog().events())
        if (e.kind == "key_event") out.push_back({e.id, e.parameter});
    return out;
}

simhost::GaugeInstance& OrvaneRun::gauge(const std::string& name) {
    for (auto& g : sim_.gauges())
        if (g->label().find("orvane!" + name) != std::string::npos) return *g;
    throw std::invalid_argument("no gauge " + name);
}

std::vector<std::string> OrvaneRun::texts(const std::string& name) {
    std::vector<std::string> out;
    for (const simhost::ElementState& st : gauge(name).elements())
        if (st.element->type == host::ElementType::String) out.push_back(st.text);
    return out;
}

std::vector<std::string> OrvaneRun::shownTexts(const std::string& name) {
    std::vector<std::string> out;
    for (const simhost::ElementState& st : gauge(name).elements())
        if (st.element->type == host::ElementType::String &&
            !(st.element->imageFlags & host::kImageHidden) && !st.text.empty())
            out.push_back(st.text);
    return out;
}

}  // namespace orvane_test
