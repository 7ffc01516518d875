/*
 * Collects what warrants a warning after a run whose status stays 0. picture is called as each
 * picture is written and notes the gauges on its window that have surfaces but no lit frame yet.
 * lines is called once the run is over. It reports the first beep, then gauges that never lit,
 * then noted pictures whose gauges lit only later.
 */
#include "simhost/run_warnings.h"

#include <cstdio>

#include "simhost/config_store_check.h"
#include "simhost/text_words.h"

namespace simhost {
namespace {

// The gauge a module's displays need on the panel to be fed and powered.
constexpr const char* kMainGauge = "MainGauge";

bool hasSurfaces(const GaugeInstance& g) { return !g.surfaces().empty(); }

std::string seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", t);
    return buf;
}

// Gauges in a VC window are named by label alone; others add their window's ident.
std::string named(Simulator& sim, const GaugeInstance& g) {
    const WindowSpec& w = sim.windows()[g.windowIndex()].layout;
    return g.label() + (w.isVc ? "" : " (window " + std::to_string(w.ident) + ")");
}

// Module and gauge names match regardless of case.
bool panelPlaces(const PanelLayout& panel, const std::string& module, const std::string& gauge) {
    for (const WindowSpec& w : panel.windows) {
        for (const GaugePlacement& p : w.gauges) {
            if (lowerCase(p.module) == lowerCase(module) && lowerCase(p.gauge) == lowerCase(gauge))
                return true;
        }
    }
    return false;
}

}  // namespace

void RunWarnings::picture(const PanelWindow& window, const std::string& file, int64_t frame) {
    EarlyPicture p{file, frame, {}};
    for (const GaugeInstance* g : window.gauges) {
        // A negative firstLitFrame means the gauge has not yet drawn anything but black.
        if (hasSurfaces(*g) && g->firstLitFrame() < 0) p.gauges.push_back(g);
    }
    if (!p.gauges.empty()) early_.push_back(std::move(p));
}

std::vector<std::string> RunWarnings::lines(Simulator& sim, const std::string& dataDir) const {
    std::vector<std::string> out;

    // A module reports a failed store load only by a beep; the host finds why.
    std::string storeWhy;
    // Only the first beep is described in detail; more beeps add just a count. An empty result
    // from configStoreProblem is taken to mean the store looks sound.
    if (!sim.beeps().empty()) {
        const HeardBeep& first = sim.beeps().front();
        const std::string who = first.gauge ? first.gauge->label() : "a module";
        char what[96];
        // The 96-byte buffer is cut by snprintf rather than overflowed if the text runs long.
        std::snprintf(what, sizeof what, "beeped (%u Hz, %u ms) at %s, frame %lld",
                      first.beep.frequencyHz, first.beep.durationMs, seconds(first.time).c_str(),
                      static_cast<long long>(first.frame));
        const std::string all = sim.beeps().size() > 1
                                    ? ", " + std::to_string(sim.beeps().size()) + " beeps in all"
                                    : "";
        storeWhy = configStoreProblem(dataDir);
        if (!storeWhy.empty()) {
            out.push_back("warning: configuration store " + configStorePath(dataDir) +
                          " did not load: " + storeWhy + "; " + who + " " + what + all);
        } else {
            out.push_back("warning: " + who + " " + what + all +
                          ", a failure it reports no other way (the configuration store " +
                          configStorePath(dataDir) + " looks sound)");
        }
    }

    for (auto& owned : sim.gauges()) {
        const GaugeInstance& g = *owned;
        if (!g.plotted() || !hasSurfaces(g) || g.firstLitFrame() >= 0) continue;
        std::string line = "warning: " + named(sim, g) + " never drew anything but black";
        const LoadedModule& m = g.module();
        // The preferred reason is that the module has a main gauge the panel never places. Failing
        // that, a store that did not load is given. Otherwise no reason is added.
        if (m.findGauge(kMainGauge) && !panelPlaces(sim.panel(), m.name, kMainGauge)) {
            line += ": the panel has no " + m.name + "!" + kMainGauge;
        } else if (!storeWhy.empty()) {
            line += ": the configuration store did not load";
        }
        out.push_back(line);
    }

    for (const EarlyPicture& p : early_) {
        std::string drew;
        for (const GaugeInstance* g : p.gauges) {
            // firstLitFrame is read at the end of the run, so a gauge noted early is named with
            // the frame it first drew. A gauge that never drew was already reported above.
            if (g->firstLitFrame() < 0) continue;  // never drew: said above
            drew += (drew.empty() ? "" : ", ") + g->label() + " (frame " +
                    std::to_string(g->firstLitFrame()) + ", " +
                    seconds(sim.timeOfFrame(g->firstLitFrame())) + ")";
        }
        // A picture none of whose noted gauges ever drew gets no line here.
        if (drew.empty()) continue;
        out.push_back("warning: " + p.file + " was taken at frame " + std::to_string(p.frame) +
                      " (" + seconds(sim.timeOfFrame(p.frame)) + "), before " + drew +
                      " first drew anything but black");
    }
    return out;
}

}  // namespace simhost
