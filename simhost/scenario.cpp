/*
 * Parses scenario text line by line into a Scenario. Each line is split into words, with quotes
 * allowed. A leading keyword sets the duration, a waypoint or a publisher; a leading number starts
 * a timed command. Timed value changes become keys on tracks found or made by target, name and
 * token. Discrete actions become events. checkOrder keeps times non-decreasing per track and
 * across all events. Events are checked against the final duration only after the last line.
 */
#include "simhost/scenario.h"

#include <cmath>
#include <map>
#include <sstream>

#include "simhost/aircraft_vars.h"
#include "simhost/host_error.h"
#include "simhost/readable_text.h"
#include "simhost/shared_data_block.h"
#include "simhost/text_words.h"
#include "simhost/whole_file.h"

namespace simhost {
namespace {

// 86400 s is one day, the longest duration accepted.
constexpr double kMaxDuration = 86400.0;
// Half the earth round: every point is within it.
constexpr double kMaxTrafficDistance = 10800.0;

class Parser {
  public:
    explicit Parser(const std::string& file) { s_.file = file; }

    Scenario run(std::string_view text) {
        // line_ counts every line, blank ones included, so errors point at the line in the text.
        for (const std::string& raw : splitLines(text)) {
            ++line_;
            auto words = splitWords(raw);
            // A missing word list means an unclosed quote; an empty list is skipped.
            if (!words) fail("quote not closed");
            if (words->empty()) continue;
            words_ = std::move(*words);
            parseLine();
        }
        // This runs after all lines because the duration may come on any line. Each duration line
        // replaces the last one, so events are checked against the final value.
        for (const ScenarioEvent& e : s_.events) {
            if (e.time > s_.duration) {
                throw HostError(s_.file, e.line,
                                "event at " + fmt(e.time) + " s is after the end of the run (" +
                                    fmt(s_.duration) + " s)");
            }
        }
        return std::move(s_);
    }

  private:
    // [[noreturn]] lets callers such as onOff end after fail without a return.
    [[noreturn]] void fail(const std::string& problem) const {
        throw HostError(s_.file, line_, problem);
    }

    // Default stream formatting gives six significant digits. For example, 20.5 prints as "20.5",
    // not "20.500000".
    static std::string fmt(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }

    // Exactly first+count words are wanted. For example, "waypoint X 1 2" is 4 words, which is
    // 1+3.
    void expectArgs(size_t first, size_t count, const char* usage) const {
        if (words_.size() != first + count) fail(std::string("expected: ") + usage);
    }

    double number(size_t i, const char* what) const {
        auto v = parseNumber(words_[i]);
        if (!v) fail(std::string("bad ") + what + " " + inQuotes(words_[i]));
        return *v;
    }

    // Bounds are checked on the parsed value before narrowing. Every range passed here fits an
    // int.
    int integer(size_t i, const char* what, long long min, long long max) const {
        auto v = parseInteger(words_[i]);
        if (!v || *v < min || *v > max)
            fail(std::string("bad ") + what + " " + inQuotes(words_[i]));
        return static_cast<int>(*v);
    }

    // Integer fields take only the whole numbers they can hold.
    double sharedValue(const SharedField& field, size_t i) const {
        const double v = number(i, "value");
        if (field.type == SharedFieldType::Float) return v;
        const bool isSigned = field.type == SharedFieldType::Int32;
        const double lo = isSigned ? -2147483648.0 : 0.0;
        const double hi = isSigned ? 2147483647.0 : 4294967295.0;
        if (v != std::trunc(v) || v < lo || v > hi) {
            fail(std::string(field.name) + " holds whole numbers from " +
                 std::to_string(static_cast<long long>(lo)) + " to " +
                 std::to_string(static_cast<long long>(hi)) + ", not " + inQuotes(words_[i]));
        }
        return v;
    }

    // The match is exact and case-sensitive, so "On" fails.
    bool onOff(size_t i) const {
        if (words_[i] == "on") return true;
        if (words_[i] == "off") return false;
        fail("expected on or off, got " + inQuotes(words_[i]));
    }

    void parseLine() {
        const std::string& first = words_[0];
        if (first == "duration") {
            expectArgs(1, 1, "duration SECONDS");
            double d = number(1, "duration");
            // The accepted range is above 0 up to one day.
            if (d <= 0.0 || d > kMaxDuration) fail("duration must be above 0 and at most 86400 s");
            s_.duration = d;
        } else if (first == "waypoint") {
            expectArgs(1, 3, "waypoint IDENT LATITUDE LONGITUDE");
            Waypoint w;
            w.ident = words_[1];
            if (w.ident.empty() || w.ident.size() > 8)
                fail("waypoint ident must be 1 to 8 characters");
            w.latitude = number(2, "latitude");
            w.longitude = number(3, "longitude");
            if (w.latitude < -90.0 || w.latitude > 90.0) fail("latitude outside -90 to 90");
            if (w.longitude < -180.0 || w.longitude > 180.0) fail("longitude outside -180 to 180");
            s_.waypoints.push_back(w);
        } else if (first == "publish") {
            expectArgs(1, 2, "publish shared_data|gps|radar on|off");
            bool on = onOff(2);
            // The on/off word is checked before the publisher name, so "publish foo maybe" reports
            // the on/off error.
            if (words_[1] == "shared_data") {
                s_.publishSharedData = on;
            } else if (words_[1] == "gps") {
                s_.publishGps = on;
            } else if (words_[1] == "radar") {
                s_.publishRadar = on;
            } else {
                fail("unknown publisher " + inQuotes(words_[1]) + " (shared_data, gps or radar)");
            }
        } else {
            // Any first word that is not a keyword must be a time. For example, "20 set X 1" acts
            // at 20 s; a non-number reports an unknown command.
            auto t = parseNumber(first);
            if (!t) fail("unknown command " + inQuotes(first));
            if (*t < 0.0) fail("negative time " + first);
            if (words_.size() < 2) fail("a time needs a command after it");
            parseTimed(*t);
        }
    }

    // Tracks are keyed by target, name and token, so "set X" and "named X" make separate tracks.
    // Each track keeps the blend chosen when it was created. The order check is keyed by name
    // alone, or "token N", so same-named tracks of different targets must move forward in time
    // together.
    Track& track(TrackTarget target, const std::string& name, int token, Blend blend, double t) {
        checkOrder(name.empty() ? "token " + std::to_string(token) : name, t);
        std::string key =
            std::to_string(static_cast<int>(target)) + ":" + name + ":" + std::to_string(token);
        auto it = trackIndex_.find(key);
        if (it != trackIndex_.end()) return s_.tracks[it->second];
        Track tr;
        tr.target = target;
        tr.name = name;
        tr.token = token;
        tr.blend = blend;
        // The index is taken before push_back, so it is the new track's position. The returned
        // reference is used at once, before another track can be added.
        trackIndex_[key] = s_.tracks.size();
        s_.tracks.push_back(tr);
        return s_.tracks.back();
    }

    // Keys of one track, and the events among themselves, come in time order.
    void checkOrder(const std::string& what, double t) {
        auto [it, fresh] = lastTimes_.emplace(what, t);
        if (!fresh && t < it->second) {
            fail("time goes backwards (" + fmt(t) + " after " + fmt(it->second) +
                 (what.empty() ? " for the events)" : " for " + what + ")"));
        }
        it->second = t;
    }

    void addEvent(ScenarioEvent e) {
        checkOrder("", e.time);
        // The line is kept so the end-of-run duration check can point at it.
        e.line = line_;
        s_.events.push_back(std::move(e));
    }

    void parseTimed(double t) {
        const std::string& cmd = words_[1];
        ScenarioEvent e;
        e.time = t;
        if (cmd == "set") {
            expectArgs(2, 2, "TIME set CHANNEL VALUE");
            const std::string& ch = words_[2];
            auto entries = findChannel(ch);
            if (!entries.empty() && entries[0]->encoding == Encoding::Text) {
                fail("channel " + ch + " is a text: use TIME text " + ch + " VALUE");
            }
            // A channel is known if it is panel lighting, a listed channel or an aircraft
            // variable. The branch below tries them in that order, so a name matching several goes
            // to the first.
            const bool known = ch == kPanelLightingChannel || !entries.empty() ||
                               findAircraftVarChannel(ch) != nullptr;
            if (!known) fail("unknown channel " + inQuotes(ch) + " (simhost channels lists them)");
            double v = number(3, "value");
            if (ch == kPanelLightingChannel) {
                // Panel lighting steps from key to key rather than blending.
                track(TrackTarget::PanelLighting, ch, 0, Blend::Step, t).keys.push_back({t, v});
            } else if (!entries.empty()) {
                track(TrackTarget::Channel, ch, 0, entries[0]->blend, t).keys.push_back({t, v});
            } else {
                const AircraftVarEntry* av = findAircraftVarChannel(ch);
                track(TrackTarget::AircraftVar, ch, 0, av->blend, t).keys.push_back({t, v});
            }
        } else if (cmd == "text") {
            expectArgs(2, 2, "TIME text CHANNEL TEXT");
            auto entries = findChannel(words_[2]);
            if (entries.empty() || entries[0]->encoding != Encoding::Text) {
                fail("unknown text channel " + inQuotes(words_[2]) +
                     " (simhost channels lists them)");
            }
            // A text track is found by channel name. The pointer is used before anything else is
            // pushed onto s_.texts.
            TextTrack* tt = nullptr;
            for (TextTrack& x : s_.texts) {
                if (x.channel == words_[2]) tt = &x;
            }
            if (!tt) {
                s_.texts.push_back(TextTrack{words_[2], entries[0]->token, {}});
                tt = &s_.texts.back();
            }
            // The order check is keyed by channel name, the same key a set track of that name
            // uses.
            checkOrder(words_[2], t);
            tt->keys.push_back({t, words_[3]});
        } else if (cmd == "raw") {
            expectArgs(2, 2, "TIME raw TOKEN VALUE");
            // Tokens range over 0 to 65535. A listed token must be a number field; tokens not
            // listed are accepted.
            int token = integer(2, "token", 0, 0xFFFF);
            const TokenEntry* te = findToken(token);
            if (te && te->type != host::VarType::Number) {
                fail("token " + words_[2] + " is not a number field (use set or text)");
            }
            // Raw tracks have an empty name, so their order key is "token N".
            track(TrackTarget::RawToken, "", token, Blend::Linear, t)
                .keys.push_back({t, number(3, "value")});
        } else if (cmd == "named") {
            expectArgs(2, 2, "TIME named NAME VALUE");
            track(TrackTarget::NamedVariable, words_[2], 0, Blend::Linear, t)
                .keys.push_back({t, number(3, "value")});
        } else if (cmd == "shared") {
            expectArgs(2, 2, "TIME shared FIELD VALUE");
            const SharedField* field = findSharedField(words_[2]);
            if (!field) fail("unknown shared data field " + inQuotes(words_[2]));
            e.kind = EventKind::Shared;
            e.field = words_[2];
            e.value = sharedValue(*field, 3);
            addEvent(e);
        } else if (cmd == "open" || cmd == "close" || cmd == "toggle") {
            expectArgs(2, 1, "TIME open|close|toggle WINDOW");
            e.kind = cmd == "open"    ? EventKind::Open
                     : cmd == "close" ? EventKind::Close
                                      : EventKind::Toggle;
            e.window = words_[2];
            addEvent(e);
        } else if (cmd == "view") {
            expectArgs(2, 1, "TIME view MODE");
            e.kind = EventKind::View;
            e.value = integer(2, "view mode", 0, 1000);
            addEvent(e);
        } else if (cmd == "click") {
            // A trailing "optional" lets a scenario for any panel click a
            // gauge that only some panels have.
            e.optional = words_.size() > 6 && words_.back() == "optional";
            const size_t n = words_.size() - (e.optional ? 1 : 0);
            // n is 6 without a hold, or 8 with "hold SECONDS" as words 6 and 7.
            if (n != 6 && (n != 8 || words_[6] != "hold")) {
                fail("expected: TIME click WINDOW GAUGE X Y [hold SECONDS] [optional]");
            }
            e.kind = EventKind::Click;
            e.window = words_[2];
            e.gauge = words_[3];
            e.x = integer(4, "x", -100000, 100000);
            e.y = integer(5, "y", -100000, 100000);
            if (n == 8) {
                e.hold = number(7, "hold time");
                // The negated range test also refuses a value that compares false both ways, such
                // as NaN.
                if (!(e.hold > 0.0 && e.hold <= 86400.0)) {
                    fail("bad hold time " + inQuotes(words_[7]) + " (above 0, at most 86400)");
                }
            }
            addEvent(e);
        } else if (cmd == "wheel") {
            if (words_.size() != 7 && words_.size() != 8) {
                fail("expected: TIME wheel WINDOW GAUGE X Y up|down [STEPS]");
            }
            e.kind = EventKind::Wheel;
            e.window = words_[2];
            e.gauge = words_[3];
            e.x = integer(4, "x", -100000, 100000);
            e.y = integer(5, "y", -100000, 100000);
            if (words_[6] != "up" && words_[6] != "down")
                fail("wheel direction must be up or down");
            e.up = words_[6] == "up";
            // Without an eighth word, steps keeps the event's default.
            if (words_.size() == 8) e.steps = integer(7, "step count", 1, 1000);
            addEvent(e);
        } else if (cmd == "resize") {
            expectArgs(2, 4, "TIME resize WINDOW GAUGE WIDTH HEIGHT");
            e.kind = EventKind::Resize;
            e.window = words_[2];
            e.gauge = words_[3];
            e.width = integer(4, "width", 1, 8192);
            e.height = integer(5, "height", 1, 8192);
            addEvent(e);
        } else if (cmd == "next_waypoint") {
            expectArgs(2, 1, "TIME next_waypoint INDEX");
            e.kind = EventKind::NextWaypoint;
            e.value = integer(2, "waypoint index", 0, 1000000);
            addEvent(e);
        } else if (cmd == "traffic") {
            parseTraffic(t);
        } else if (cmd == "traffic_position_only") {
            expectArgs(2, 1, "TIME traffic_position_only on|off");
            // Each key is 1.0 for on and 0.0 for off, order-checked under its own name.
            checkOrder("traffic_position_only", t);
            s_.trafficPositionOnly.push_back({t, onOff(2) ? 1.0 : 0.0});
        } else {
            fail("unknown command " + inQuotes(cmd));
        }
    }

    // One traffic line adds a key at the same time to all four series of the named aircraft. The
    // lines are order-checked together under "traffic NAME".
    void parseTraffic(double t) {
        expectArgs(2, 5, "TIME traffic NAME BEARING DISTANCE ALTITUDE_DIFFERENCE VERTICAL_SPEED");
        const std::string& name = words_[2];
        const double bearing = number(3, "bearing");
        const double distance = number(4, "distance");
        // Bearing, altitude difference and vertical speed take any number.
        if (distance < 0.0 || distance > kMaxTrafficDistance) {
            fail("traffic distance must be 0 to 10800 nm, not " + inQuotes(words_[4]));
        }
        const double diff = number(5, "altitude difference");
        const double vs = number(6, "vertical speed");
        checkOrder("traffic " + name, t);
        TrafficTrack* tr = nullptr;
        for (TrafficTrack& x : s_.traffic) {
            if (x.name == name) tr = &x;
        }
        // A new track is made only when no name matches, so each name has exactly one track.
        if (!tr) {
            s_.traffic.push_back(TrafficTrack{name, {}, {}, {}, {}});
            tr = &s_.traffic.back();
        }
        tr->bearing.push_back({t, bearing});
        tr->distance.push_back({t, distance});
        tr->altitudeDiff.push_back({t, diff});
        tr->verticalSpeed.push_back({t, vs});
    }

    Scenario s_;
    int line_ = 0;
    // The keys are track names or "token N", text channel names, "traffic NAME",
    // "traffic_position_only", and "" for events.
    std::map<std::string, double> lastTimes_;  // per track, and "" for the events
    std::vector<std::string> words_;
    // trackIndex_ maps "target:name:token" to a position in s_.tracks. Positions stay valid across
    // push_back, where references would not.
    std::map<std::string, size_t> trackIndex_;
};

}  // namespace

Scenario parseScenario(std::string_view text, const std::string& fileName) {
    // fileName is used only to name the source in errors.
    return Parser(fileName).run(text);
}

Scenario readScenarioFile(const std::string& path) {
    return parseScenario(readWholeFile(path, "cannot read the scenario file"), path);
}

}  // namespace simhost
