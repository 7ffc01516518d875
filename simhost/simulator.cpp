/*
 * Runs a scenario against a panel one frame at a time, and answers the calls that gauge modules
 * make back into the host. The constructor registers the one process-wide instance, loads modules,
 * places gauges and creates the published blocks and named variables. It also resolves every
 * scheduled event up front, so a bad window or gauge reference fails before any frame runs.
 * advance sets the frame's time, applies tracks, fires due scheduled events, then queued live
 * events, then held-click repeats. Every effect is logged with the gauge whose code was running as
 * its source, and gauge callbacks share the variable, window and aircraft state that tracks and
 * events change.
 */
#include "simhost/simulator.h"

#include <cmath>
#include <cstring>
#include <set>

#include "host/gps_data.h"
#include "host/radar_variables.h"
#include "host/shared_data.h"
#include "platform/gfx/draw_recording.h"
#include "simhost/aircraft_vars.h"
#include "simhost/calculator.h"
#include "simhost/host_error.h"
#include "simhost/interpolation.h"
#include "simhost/mouse_flags.h"
#include "simhost/needle_angle.h"
#include "simhost/panels_table.h"
#include "simhost/readable_text.h"
#include "simhost/run.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

// The one live simulator. The constructor sets it, and destruction or a failed construction clears
// it; current() returns it to callers that have no other handle.
Simulator* gCurrent = nullptr;

// Longest text kept from a string element callback; anything longer is cut.
constexpr size_t kMaxText = 255;
// Caps the mouse rectangle scan, so a list without an End entry cannot run on past 1024 entries.
constexpr int kMaxMouseRects = 1024;
// Detail logged for a toggle of an unknown ident; effectsSince compares against it to word that
// case.
constexpr const char* kNoSuchWindow = "no such window";

// Pointer and any other variable types read as 0.
double numberOf(const host::ModuleVar& v) {
    switch (v.varType) {
        case host::VarType::Number:
            return v.value.n;
        case host::VarType::Integer:
            return v.value.d;
        default:
            return 0.0;
    }
}

}  // namespace

Simulator::Simulator(PanelLayout panel, Scenario scenario, RunSettings settings)
    : panel_(std::move(panel)),
      scenario_(std::move(scenario)),
      settings_(std::move(settings)),
      derived_(scenario_) {
    // Only one simulator may exist at a time, because gCurrent holds exactly one.
    if (gCurrent) throw HostError("a simulator is already running in this process");
    // The negated comparison also rejects a NaN rate.
    if (!(settings_.rate > 0.0) || settings_.rate > 1000.0) {
        throw HostError("frame rate must be above 0 and at most 1000");
    }
    // Built before the loader, which is handed the table's address.
    table_ = makePanelsTable();
    // Set before any module loads, so a callback made while loading or placing gauges already
    // finds this instance.
    gCurrent = this;
    try {
        loader_ = std::make_unique<ModuleLoader>(settings_.modulesDir, &table_);
        // Every aircraft variable starts at its table value, so a read before any track sets it is
        // defined.
        for (const AircraftVarEntry& e : aircraftVarTable()) aircraftValues_[e.channel] = e.initial;
        derived_.apply(vars_, aircraftValues_);
        // Each published block exists only when the scenario asks for it; the callbacks and events
        // test these pointers and do nothing without them.
        if (scenario_.publishSharedData) shared_ = std::make_unique<SharedDataBlock>();
        if (scenario_.publishGps) {
            gps_ = std::make_unique<GpsDataBlock>();
            gps_->setPlan(scenario_.waypoints);
        }
        if (scenario_.publishRadar) {
            for (const char* name : host::kRadarVariableNames) named_.create(name);
        }
        // namedIds_ runs parallel to tracks, with 0 for every other target, so applyTracks can
        // index it by track position.
        for (const Track& t : scenario_.tracks) {
            namedIds_.push_back(t.target == TrackTarget::NamedVariable ? named_.create(t.name) : 0);
        }
        placeGauges();
        resolveEvents();
    } catch (...) {
        gauges_.clear();
        loader_.reset();
        gCurrent = nullptr;
        throw;
    }
}

Simulator::~Simulator() {
    // Same order as the constructor's failure path: gauges, then loader, then free the slot.
    gauges_.clear();
    loader_.reset();
    gCurrent = nullptr;
}

Simulator* Simulator::current() { return gCurrent; }

// Frame count rounded from duration times rate: 10 s at 30 fps gives 300.
int64_t Simulator::lastFrame() const {
    return static_cast<int64_t>(std::llround(scenario_.duration * settings_.rate));
}

void Simulator::placeGauges() {
    // Exactly one push per reserved slot, so windows_ never reallocates; resolved events, held
    // clicks and setShown's index arithmetic rely on stable window addresses.
    windows_.reserve(panel_.windows.size());
    for (const WindowSpec& layout : panel_.windows) {
        PanelWindow w;
        w.layout = layout;
        // A virtual cockpit window shows only in the virtual cockpit view; any other window starts
        // as its layout says.
        w.shown = layout.isVc ? viewMode_ == kVirtualCockpitView : layout.visible;
        w.backdrop = loadBackdrop(layout, panel_, executableDir() + "/" + kPanelArtFolder);
        windows_.push_back(std::move(w));
    }
    for (size_t wi = 0; wi < windows_.size(); ++wi) {
        PanelWindow& w = windows_[wi];
        for (const GaugePlacement& p : w.layout.gauges) {
            // Each gauge is checked against its module: a missing name or a header version other
            // than the host's stops construction at the panel line.
            LoadedModule& m = loader_->load(p.module, panel_.file, p.line);
            const host::GaugeHeader* proto = m.findGauge(p.gauge);
            if (!proto) {
                throw HostError(panel_.file, p.line,
                                "module " + inQuotes(p.module) + " has no gauge " +
                                    inQuotes(p.gauge) + " (it has " + m.gaugeNames() + ")");
            }
            if (proto->version != host::kGaugeHeaderVersion) {
                throw HostError(panel_.file, p.line,
                                "gauge " + inQuotes(p.gauge) + " has header version " +
                                    std::to_string(proto->version));
            }
            auto g = std::make_unique<GaugeInstance>(*proto, m, p, panel_.file, wi,
                                                     w.layout.section, bitmaps_);
            // Element list callbacks pass only the list, so this map leads them back to the owning
            // gauge.
            if (g->elementList()) listOwners_[g->elementList()] = g.get();
            w.gauges.push_back(g.get());
            // gauges_ owns each instance; the window's list holds plain pointers into it.
            gauges_.push_back(std::move(g));
        }
    }
}

PanelWindow* Simulator::findWindowByIdent(uint32_t ident) {
    for (PanelWindow& w : windows_) {
        // Virtual cockpit windows never match an ident.
        if (!w.layout.isVc && w.layout.ident == ident) return &w;
    }
    return nullptr;
}

PanelWindow* Simulator::findWindow(const std::string& ref) {
    // A reference that parses as an integer from 0 to 0xFFFFFFFF is an ident, so "10" finds ident
    // 10. Anything else, "-1" included, is matched case-insensitively against section names.
    if (auto n = parseInteger(ref); n && *n >= 0 && *n <= 0xFFFFFFFFll) {
        return findWindowByIdent(static_cast<uint32_t>(*n));
    }
    for (PanelWindow& w : windows_) {
        if (lowerCase(w.layout.section) == lowerCase(ref)) return &w;
    }
    return nullptr;
}

void Simulator::resolveEvents() {
    for (const ScenarioEvent& e : scenario_.events) {
        // The built-in scenario flies any panel, and so does an event marked optional.
        const bool mayLeaveOut = scenario_.leavesOutAbsentTargets || e.optional;
        // resolved_ stays index-parallel to scenario_.events, which advance relies on.
        resolved_.push_back(resolve(e, scenario_.file, mayLeaveOut));
    }
}

void Simulator::queueLiveEvent(const ScenarioEvent& e) {
    liveEvents_.emplace_back(e, resolve(e, "live view", false));
}

// A problem either throws with the file and event line, or, when leaving out is allowed, marks the
// event leftOut. Shared and View events need nothing resolved.
Simulator::ResolvedEvent Simulator::resolve(const ScenarioEvent& e, const std::string& file,
                                            bool mayLeaveOut) {
    ResolvedEvent r;
    auto fail = [&](const std::string& problem) {
        if (!mayLeaveOut) throw HostError(file, e.line, problem);
        r.leftOut = true;
    };
    switch (e.kind) {
        case EventKind::Open:
        case EventKind::Close:
        case EventKind::Toggle:
            r.window = findWindow(e.window);
            if (!r.window) {
                fail("no panel window " + inQuotes(e.window) + " in " + panel_.file);
                break;
            }
            // A virtual cockpit window follows the view mode instead of being opened or closed.
            if (r.window->layout.isVc) {
                fail("[" + r.window->layout.section + "] shows in view mode 2; it is not opened");
            }
            break;
        case EventKind::Click:
        case EventKind::Wheel:
        case EventKind::Resize: {
            r.window = findWindow(e.window);
            if (!r.window) {
                fail("no panel window " + inQuotes(e.window) + " in " + panel_.file);
                break;
            }
            // Matches either the placement key or module!gauge, case-insensitively; the first
            // match in the window wins.
            const std::string ref = lowerCase(e.gauge);
            for (GaugeInstance* g : r.window->gauges) {
                const GaugePlacement& p = g->placement();
                if (lowerCase(p.key) == ref || lowerCase(p.module + "!" + p.gauge) == ref) {
                    r.gauge = g;
                    break;
                }
            }
            if (!r.gauge)
                fail("no gauge " + inQuotes(e.gauge) + " on [" + r.window->layout.section + "]");
            break;
        }
        case EventKind::NextWaypoint:
            if (scenario_.waypoints.empty()) fail("next_waypoint without any waypoint");
            break;
        default:
            break;
    }
    return r;
}

void Simulator::advance(int64_t frame) {
    frame_ = frame;
    time_ = timeOfFrame(frame);
    vars_.setRaw(kSimTimeToken, time_);
    applyTracks();
    // The 1e-9 slack lets an event set at a frame's exact time fire on that frame even when the
    // computed time lands a hair below it.
    const double due = time_ + 1e-9;
    // Events are in time order, so the cursor only moves forward and each event fires once;
    // left-out ones are skipped but still consumed.
    while (nextEvent_ < scenario_.events.size() && scenario_.events[nextEvent_].time <= due) {
        if (!resolved_[nextEvent_].leftOut)
            applyEvent(scenario_.events[nextEvent_], resolved_[nextEvent_]);
        ++nextEvent_;
    }
    // Swapped out first, so an event queued while these run waits for the next frame instead of
    // changing the list being walked.
    std::vector<std::pair<ScenarioEvent, ResolvedEvent>> live;
    live.swap(liveEvents_);
    for (const auto& [e, r] : live) applyEvent(e, r);
    repeatHeldClicks();
}

void Simulator::repeatHeldClicks() {
    const double now = time_ + 1e-9;
    for (HeldClick& h : held_) {
        // Skips a repeat that is not yet due, or whose next time has reached its release time.
        if (h.next > now || h.next >= h.until) continue;
        // One repeat a frame at most; the ones a slow frame rate skips are lost.
        while (h.next <= now) h.next += kClickRepeatInterval;
        std::string detail = h.gauge->label() + " at x=" + std::to_string(h.x) +
                             " y=" + std::to_string(h.y) + " held";
        if (!h.window->shown) {
            // Setting until to 0 makes the erase below drop this hold.
            h.until = 0.0;  // the window went away under the button
            continue;
        }
        const size_t before = events_.events().size();
        const bool handled = mouseArea(*h.gauge, h.x, h.y, host::kMouseLeftSingle) != nullptr;
        detail += handled ? ": " + effectsSince(before) : " (no mouse area)";
        log("click", host::kMouseLeftSingle, 1, detail);
    }
    // A hold ends once its next repeat would come at or after its release time.
    std::erase_if(held_, [](const HeldClick& h) { return h.next >= h.until; });
}

void Simulator::applyTracks() {
    for (size_t i = 0; i < scenario_.tracks.size(); ++i) {
        const Track& t = scenario_.tracks[i];
        // Every track is sampled at this frame's time with its own blend.
        const double v = interpolate(t.keys, time_, t.blend);
        switch (t.target) {
            case TrackTarget::Channel:
                // A channel may map to several tokens; each gets the same natural value.
                for (const TokenEntry* e : findChannel(t.name)) vars_.setNatural(*e, v);
                break;
            case TrackTarget::AircraftVar:
                aircraftValues_[t.name] = v;
                break;
            case TrackTarget::RawToken:
                vars_.setRaw(t.token, v);
                break;
            case TrackTarget::NamedVariable:
                named_.set(namedIds_[i], v);
                break;
            case TrackTarget::PanelLighting:
                lighting_ = v;
                break;
        }
    }
    for (const TextTrack& t : scenario_.texts) {
        // The last key in list order whose time is at or before now wins; before that, the first
        // key's text is used. The track must hold at least one key.
        const std::string* text = &t.keys.front().text;
        for (const TextKey& k : t.keys) {
            if (k.time <= time_ + 1e-9) text = &k.text;
        }
        // Text is written only when it differs or the token has no string yet, so an unchanged
        // text is not reset every frame.
        if (vars_.value(t.token).s == nullptr || *text != vars_.value(t.token).s) {
            vars_.setText(t.token, *text);
        }
    }
    // Derived values are recomputed after this frame's tracks, so they reflect them.
    derived_.apply(vars_, aircraftValues_);
}

TrafficInterface::Now Simulator::trafficNow() const {
    const std::set<std::string> none;
    // The own aircraft is read from current channel and aircraft values; traffic is then placed
    // relative to it at time_.
    const AircraftNow now(vars_, aircraftValues_, none);
    OwnAircraft own;
    own.values.latitude = now("latitude");
    own.values.longitude = now("longitude");
    own.values.altitude = now("altitude");
    own.values.indicatedAltitude = now("indicated_altitude");
    own.values.verticalSpeed = now("vertical_speed");
    own.values.heightAboveGround = now("height_above_ground");
    own.groundElevation = now("ground_elevation");
    return {trafficAt(scenario_, time_, own), trafficPositionOnlyAt(scenario_, time_)};
}

void Simulator::setCurrentGauge(GaugeInstance* g) {
    // Beeps heard now come from the code that has just run.
    for (const platform::win32::BeepRecord& b : beepWatch_.take()) {
        beeps_.push_back({frame_, time_, currentGauge_, b});
        log("beep", b.frequencyHz, b.durationMs, "");
    }
    currentGauge_ = g;
    // Graphics objects made now are this gauge's in the draw recording.
    platform::gfx::setDrawRecordingGauge(g ? g->label() : std::string());
}

void Simulator::log(const std::string& kind, int64_t id, int64_t parameter,
                    const std::string& detail) {
    LoggedEvent e;
    e.time = time_;
    e.frame = frame_;
    e.kind = kind;
    e.id = id;
    e.parameter = parameter;
    // Work done outside any gauge's code is logged as the scenario's.
    e.source = currentGauge_ ? currentGauge_->label() : "scenario";
    e.detail = detail;
    events_.add(std::move(e));
}

void Simulator::setShown(PanelWindow& w, bool shown) {
    // An unchanged state is a no-op, so no duplicate panel event is queued; virtual cockpit
    // windows never produce one.
    if (w.shown == shown) return;
    w.shown = shown;
    if (!w.layout.isVc) panelEvents_.emplace_back(static_cast<size_t>(&w - windows_.data()), shown);
}

void Simulator::applyEvent(const ScenarioEvent& e, const ResolvedEvent& r) {
    switch (e.kind) {
        case EventKind::Shared:
            if (shared_) shared_->set(*findSharedField(e.field), e.value);
            break;
        case EventKind::Open:
        case EventKind::Close:
        case EventKind::Toggle: {
            // Toggle flips the window's current state.
            const bool show = e.kind == EventKind::Open    ? true
                              : e.kind == EventKind::Close ? false
                                                           : !r.window->shown;
            setShown(*r.window, show);
            log(show ? "window_open" : "window_close", r.window->layout.ident, 0,
                r.window->layout.section);
            break;
        }
        case EventKind::View:
            // The value is truncated to an integer view mode.
            viewMode_ = static_cast<int>(e.value);
            for (PanelWindow& w : windows_) {
                const bool vcView = viewMode_ == kVirtualCockpitView;
                if (w.layout.isVc) {
                    // Virtual cockpit windows follow the view directly, without a panel event.
                    w.shown = vcView;
                } else if (w.layout.ident == 0) {
                    // The main panel belongs to the 2D cockpit view: it closes while
                    // the pilot looks around the virtual cockpit and opens again after.
                    if (vcView && w.shown) {
                        setShown(w, false);
                        w.hiddenByView = true;
                    } else if (!vcView && w.hiddenByView) {
                        setShown(w, true);
                        w.hiddenByView = false;
                    }
                }
            }
            log("view", viewMode_, 0, "");
            break;
        case EventKind::Resize:
            // The gauge's surfaces keep their device contexts and get new pixels.
            r.gauge->resize(e.width, e.height, bitmaps_);
            log("resize", e.width, e.height, r.gauge->label());
            break;
        case EventKind::Click:
        case EventKind::Wheel: {
            const bool click = e.kind == EventKind::Click;
            const uint32_t flags = click  ? host::kMouseLeftSingle
                                   : e.up ? host::kMouseWheelUp
                                          : host::kMouseWheelDown;
            // A click is one step; a wheel event repeats steps times and keeps the last rectangle
            // that took it.
            const int steps = click ? 1 : e.steps;
            std::string detail = r.gauge->label() + " at x=" + std::to_string(e.x) +
                                 " y=" + std::to_string(e.y) + " " + mouseFlagNames(flags);
            // Judged before the click: a click may well close its own window.
            if (!r.window->shown) {
                detail += " (window not shown)";
            } else {
                const size_t before = events_.events().size();
                const host::MouseRect* area = nullptr;
                for (int i = 0; i < steps; ++i) {
                    if (const host::MouseRect* a = mouseArea(*r.gauge, e.x, e.y, flags)) area = a;
                }
                detail += area ? ": " + effectsSince(before) : " (no mouse area)";
                // A hold repeats only a handled click on a rectangle with the repeat flag. The
                // first repeat comes one interval later, and the last comes before time_ plus
                // hold.
                if (click && e.hold > 0.0 && area && (area->flags & host::kMouseRepeat)) {
                    held_.push_back({r.window, r.gauge, e.x, e.y, time_ + kClickRepeatInterval,
                                     time_ + e.hold});
                }
            }
            log(click ? "click" : "wheel", flags, steps, detail);
            break;
        }
        case EventKind::NextWaypoint:
            if (gps_) gps_->setNextIndex(static_cast<int32_t>(e.value));
            break;
    }
}

// Words the log entries added since index first, joined by commas, e.g. "event 7 (parameter 2),
// opened RADIO"; other kinds are skipped. A handled action that logged nothing reads "taken,
// nothing sent".
std::string Simulator::effectsSince(size_t first) const {
    std::string out;
    const auto& all = events_.events();
    for (size_t i = first; i < all.size(); ++i) {
        const LoggedEvent& e = all[i];
        std::string what;
        if (e.kind == "key_event") {
            what = "event " + std::to_string(e.id);
            if (e.parameter != 0) what += " (parameter " + std::to_string(e.parameter) + ")";
        } else if (e.kind == "window_toggle") {
            what = e.detail == kNoSuchWindow
                       ? "toggle of window " + std::to_string(e.id) + " (" + kNoSuchWindow + ")"
                       : (e.parameter ? "opened " : "closed ") + e.detail;
        } else {
            continue;
        }
        out += (out.empty() ? "" : ", ") + what;
    }
    return out.empty() ? "taken, nothing sent" : out;
}

// Hands over the queued window index and shown pairs and leaves the queue empty.
std::vector<std::pair<size_t, bool>> Simulator::takePanelEvents() {
    std::vector<std::pair<size_t, bool>> out;
    out.swap(panelEvents_);
    return out;
}

bool Simulator::mouse(GaugeInstance& gauge, int x, int y, uint32_t flags) {
    return mouseArea(gauge, x, y, flags) != nullptr;
}

// The first rectangle that shares a flag with flags and contains the point wins. Boxes are
// half-open, so x=10 and w=20 cover x from 10 to 29. A rectangle with neither a function nor an
// event id is passed over. The scope makes the gauge current, so logs and beeps inside are its
// own.
const host::MouseRect* Simulator::mouseArea(GaugeInstance& gauge, int x, int y, uint32_t flags) {
    const host::MouseRect* rects = gauge.header()->mouseRects;
    if (!rects) return nullptr;
    for (int i = 0; i < kMaxMouseRects && rects[i].type != host::MouseRectType::End; ++i) {
        const host::MouseRect& r = rects[i];
        if (!(r.flags & flags)) continue;
        if (x < r.box.x || y < r.box.y || x >= r.box.x + r.box.w || y >= r.box.y + r.box.h)
            continue;
        CurrentGauge scope(*this, &gauge);
        if (r.function) {
            host::Point p{x, y};
            r.function(&p, flags);
        } else if (r.eventId != 0) {
            triggerKeyEvent(r.eventId, 0);
        } else {
            continue;
        }
        return &r;
    }
    return nullptr;
}

void Simulator::lookupVar(host::ModuleVar* var) {
    // A null variable is ignored.
    if (var) vars_.read(*var);
}

// Only the shared data and GPS names get a block address, and only when that block is published;
// any other name gets a null pointer.
void Simulator::initializeVarByName(host::ModuleVar* var, const char* name) {
    if (!var) return;
    void* p = nullptr;
    if (name && std::strcmp(name, host::kSharedDataName) == 0 && shared_) p = shared_->data();
    if (name && std::strcmp(name, host::kGpsDataName) == 0 && gps_) p = gps_->data();
    var->varPtr = p;
    var->varType = host::VarType::Pointer;
    // The raw member is cleared first, so bytes of the value beyond the pointer are zero.
    var->value.raw = 0;
    var->value.p = p;
}

// Case-insensitive name match; an unknown or null name gives -1.
int32_t Simulator::aircraftVarEnum(const char* name) const {
    if (!name) return -1;
    for (const AircraftVarEntry& e : aircraftVarTable()) {
        if (lowerCase(e.name) == lowerCase(name)) return e.id;
    }
    return -1;
}

// An unknown id or index gives 0, as does a channel with no value; otherwise the value is
// converted from the entry's unit.
double Simulator::aircraftVarget(int32_t id, int32_t unitsEnum, int32_t index) const {
    const AircraftVarEntry* e = findAircraftVar(id, index);
    if (!e) return 0.0;
    auto it = aircraftValues_.find(e->channel);
    const double v = it == aircraftValues_.end() ? 0.0 : it->second;
    return convertUnits(v, e->unit, unitsEnum);
}

// Understands only a single variable reference: P view mode, lighting or time, A aircraft
// variables, and L named variables. It returns 1 when the reference was answered; otherwise the
// outputs are still written, with 0.
int32_t Simulator::executeCalculatorCode(const char* code, double* fOut, int32_t* iOut,
                                         const char** sOut) const {
    static const char kEmpty[] = "";
    double v = 0.0;
    bool ok = false;
    if (code) {
        if (auto ref = parseCalculatorRef(code)) {
            const std::string name = lowerCase(ref->name);
            if (ref->kind == 'P' && name == "active view mode") {
                v = viewMode_, ok = true;
            } else if (ref->kind == 'P' && name == "panel lighting mode") {
                // Only the whole mode is reported: 2.7 gives 2.
                v = std::trunc(lighting_), ok = true;
            } else if (ref->kind == 'P' && name == "simulation time") {
                v = time_, ok = true;
            } else if (ref->kind == 'A') {
                if (const AircraftVarEntry* e = findAircraftVarByName(ref->name, ref->index)) {
                    auto it = aircraftValues_.find(e->channel);
                    v = convertUnits(it == aircraftValues_.end() ? 0.0 : it->second, e->unit,
                                     unitsEnum(ref->units));
                    ok = true;
                }
            } else if (ref->kind == 'L') {
                const int id = named_.find(ref->name);
                // An id of 0 or below means no such named variable.
                if (id > 0) v = named_.get(id), ok = true;
            }
        }
    }
    if (fOut) *fOut = v;
    // The integer output truncates; NaN or a magnitude of at least 2147483647 gives 0.
    if (iOut) *iOut = std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<int32_t>(v) : 0;
    if (sOut) *sOut = kEmpty;
    return ok ? 1 : 0;
}

int32_t Simulator::isPanelWindowVisible(uint32_t ident) const {
    for (const PanelWindow& w : windows_) {
        // Virtual cockpit windows and unknown idents report 0.
        if (!w.layout.isVc && w.layout.ident == ident) return w.shown ? 1 : 0;
    }
    return 0;
}

int32_t Simulator::panelWindowToggle(uint32_t ident) {
    PanelWindow* w = findWindowByIdent(ident);
    if (!w) {
        // The attempt is still logged, so effectsSince can report it.
        log("window_toggle", ident, 0, kNoSuchWindow);
        return 0;
    }
    setShown(*w, !w->shown);
    log("window_toggle", ident, w->shown ? 1 : 0, w->layout.section);
    return 1;
}

void Simulator::triggerKeyEvent(uint32_t eventId, uint32_t parameter) {
    // Key events only go to the log.
    log("key_event", eventId, parameter, "");
}

GaugeInstance* Simulator::ownerOf(host::ElementHeader* const* list) const {
    auto it = listOwners_.find(list);
    return it == listOwners_.end() ? nullptr : it->second;
}

namespace {

// Once per host tick: toward the value's angle, within the turn limit from
// the angle drawn before (the first tick goes straight there). A value that
// is not a number leaves the needle where it was.
void advanceNeedle(ElementState& st, const host::Needle& n, int64_t frame) {
    // At most one turn per frame, however often the list is updated within it.
    if (st.angleFrame == frame) return;
    const double target = needleRotation(n, st.values[0]);
    if (!std::isfinite(target)) return;
    // A negative angleFrame means the needle was never drawn, so it jumps to the target.
    st.angle = st.angleFrame < 0 ? target : turnToward(st.angle, target, n.maxDegreesPerTick);
    st.angleFrame = frame;
}

}  // namespace

void Simulator::elementListUpdate(host::ElementHeader* const* list) {
    // Lists that no placed gauge owns are ignored.
    GaugeInstance* g = ownerOf(list);
    if (!g) return;
    auto refresh = [&](host::ModuleVar& v) {
        // A variable with id 0 is not refreshed and keeps its current value.
        if (v.id != 0) vars_.read(v);
    };
    auto value = [&](host::ElementHeader* e, host::ModuleVar& v, host::ElementCallback cb) {
        refresh(v);
        // A callback, when present, decides the value from the refreshed variable; otherwise the
        // variable's number is used.
        return cb ? cb(e, &v) : numberOf(v);
    };
    for (ElementState& st : g->elements()) {
        host::ElementHeader* e = st.element;
        switch (e->type) {
            case host::ElementType::Needle: {
                auto* n = reinterpret_cast<host::Needle*>(e);
                st.values[0] = value(e, n->source, n->callback);
                advanceNeedle(st, *n, frame_);
                break;
            }
            case host::ElementType::Sprite: {
                auto* s = reinterpret_cast<host::Sprite*>(e);
                st.values[0] = value(e, s->sourceX, s->callbackX);
                st.values[1] = value(e, s->sourceY, s->callbackY);
                st.values[2] = value(e, s->sourceAngle, s->callbackAngle);
                break;
            }
            case host::ElementType::Slider: {
                auto* s = reinterpret_cast<host::Slider*>(e);
                st.values[0] = value(e, s->sourceX, s->callbackX);
                st.values[1] = value(e, s->sourceY, s->callbackY);
                break;
            }
            case host::ElementType::MovingImage: {
                auto* m = reinterpret_cast<host::MovingImage*>(e);
                st.values[0] = value(e, m->sourceX, m->callbackX);
                st.values[1] = value(e, m->sourceY, m->callbackY);
                break;
            }
            case host::ElementType::Icon: {
                auto* i = reinterpret_cast<host::Icon*>(e);
                st.values[0] = value(e, i->source, i->callback);
                break;
            }
            case host::ElementType::String: {
                auto* s = reinterpret_cast<host::StringField*>(e);
                refresh(s->source);
                refresh(s->source2);
                const char* text = s->callback ? s->callback(e) : nullptr;
                // Keeps at most kMaxText characters; a missing callback or null text leaves it
                // empty.
                st.text.assign(text ? text : "", text ? strnlen(text, kMaxText) : 0);
                break;
            }
            default:
                break;
        }
    }
}

void Simulator::elementListPlot(host::ElementHeader* const* list) {
    // Only a list that a placed gauge owns hands its surfaces over, tagged with the current frame.
    if (GaugeInstance* g = ownerOf(list)) g->takeSurfaces(frame_);
}

}  // namespace simhost
