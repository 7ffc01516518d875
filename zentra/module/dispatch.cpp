#include "zentra/module/dispatch.h"

#include <memory>
#include <new>

#include "host/services.h"
#include "zentra/debug/debug_display.h"
#include "zentra/eicas/eicas_display.h"
#include "zentra/frame/display_base.h"
#include "zentra/module/configuration_load.h"
#include "zentra/module/main_state.h"
#include "zentra/nd/nd_display.h"
#include "zentra/pfd/pfd_display.h"
#include "zentra/simdata/flight_plan_table.h"
#include "zentra/simdata/sampler.h"
#include "zentra/simdata/snapshot_getters.h"

namespace zentra {

namespace {

constexpr double kFlightPlanCopyInterval = 0.5;

struct TypeState {
    std::unique_ptr<DisplayBase> object;
    int connectCount = 0;
    double lastSimTime = 0.0;  // not used by Debug
};

TypeState gTypes[kDisplayTypeCount];
DisplayFactory gFactory = &createBuiltInDisplay;
int gMainConnectCount = 0;
double gLastPlanCopy = 0.0;

TypeState& stateOf(DisplayType type) { return gTypes[static_cast<int>(type)]; }

// The EICAS's message lists, while an EICAS exists.
EicasMessages* eicasMessages() {
    auto* eicas = dynamic_cast<EicasDisplay*>(stateOf(DisplayType::Eicas).object.get());
    return eicas != nullptr ? &eicas->messages() : nullptr;
}

void destroyObject(TypeState& t) {
    if (t.object == nullptr) return;
    // Its lists go with the EICAS, so no record is shown any more: a later
    // EICAS gets every active alert at its first evaluation.
    if (dynamic_cast<EicasDisplay*>(t.object.get()) != nullptr) {
        if (MainState* state = getMainState()) state->alertBoard().forgetShown();
    }
    t.object->shutdown();
    t.object.reset();
}

// The services every display gauge routes the same way: the handlers are
// reached only while the object exists; the last disconnect destroys it.
void routeDisplayService(TypeState& t, host::GaugeHeader* gauge, int32_t serviceId) {
    if (serviceId == host::kDisconnect) {
        if (t.connectCount-- == 1) destroyObject(t);
        return;
    }
    if (t.object == nullptr) return;
    switch (serviceId) {
        case host::kPreUpdate:
            t.object->onUpdate();
            break;
        case host::kPreDraw:
            t.object->onDraw(gauge);
            break;
        case host::kPanelOpen:
            t.object->onPanelOpen(gauge);
            break;
        case host::kPanelClose:
            t.object->onPanelClose(gauge);
            break;
        default:
            break;
    }
}

// PFD, ND and EICAS share one routine shape.
void instrumentCallback(DisplayType type, host::GaugeHeader* gauge, int32_t serviceId) {
    TypeState& t = stateOf(type);
    const double now = SimTime();
    // A new simulation step (NaN on either side counts as one) moves the power state.
    if (t.object != nullptr && !(now == t.lastSimTime)) t.object->updatePowerState();

    if (serviceId == host::kPreKill) {
        if (t.object != nullptr) t.object->onKill();
    } else if (serviceId == host::kConnectToWindow) {
        if (t.connectCount == 0 && t.object == nullptr) t.object = gFactory(type, gauge);
        ++t.connectCount;
    } else {
        routeDisplayService(t, gauge, serviceId);
    }
    t.lastSimTime = now;
}

void mainGaugeFrame() {
    sampleFrame();
    if (MainState* state = getMainState()) state->alertBoard().evaluateAlerts(eicasMessages());
    const double now = SimTime();
    if (now >= gLastPlanCopy + kFlightPlanCopyInterval) {
        copyFlightPlan();
        gLastPlanCopy = now;
    }
}

// No exception may leave a gauge callback: without memory the type has no object.
template <typename Display>
std::unique_ptr<DisplayBase> makeDisplay(host::GaugeHeader* gauge) {
    return std::unique_ptr<DisplayBase>(new (std::nothrow) Display(gauge));
}

}  // namespace

std::unique_ptr<DisplayBase> createBuiltInDisplay(DisplayType type, host::GaugeHeader* gauge) {
    switch (type) {
        case DisplayType::Debug:
            return makeDisplay<DebugDisplay>(gauge);
        case DisplayType::Pfd:
            return makeDisplay<PfdDisplay>(gauge);
        case DisplayType::Nd:
            return makeDisplay<NdDisplay>(gauge);
        case DisplayType::Eicas:
            return makeDisplay<EicasDisplay>(gauge);
    }
    return nullptr;
}

void setDisplayFactory(DisplayFactory factory) {
    gFactory = factory != nullptr ? factory : &createBuiltInDisplay;
}

DisplayBase* displayObject(DisplayType type) { return stateOf(type).object.get(); }
int connectCount(DisplayType type) { return stateOf(type).connectCount; }
int mainGaugeConnectCount() { return gMainConnectCount; }
double lastFlightPlanCopyTime() { return gLastPlanCopy; }

void mainGaugeCallback(host::GaugeHeader*, int32_t serviceId, uintptr_t) {
    switch (serviceId) {
        case host::kConnectToWindow:
            if (gMainConnectCount == 0) startMainState();
            ++gMainConnectCount;
            break;
        case host::kDisconnect:
            if (gMainConnectCount-- == 1) {
                // The lists point into the alert board, which goes now.
                if (EicasMessages* lists = eicasMessages()) lists->clear();
                endMainState();
            }
            break;
        case host::kPreInstall:
            if (MainState* state = getMainState()) {
                state->bindSharedData();
                runFirstConfigurationLoad();
            }
            break;
        case host::kPreDraw:
            if (getMainState() != nullptr) mainGaugeFrame();
            break;
        default:
            break;
    }
}

void debugCallback(host::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
    TypeState& t = stateOf(DisplayType::Debug);
    // The debug gauge has no pre-kill, and creates its object at any connect.
    if (serviceId == host::kConnectToWindow) {
        ++t.connectCount;
        if (t.object == nullptr) t.object = gFactory(DisplayType::Debug, gauge);
    } else if (serviceId != host::kPreKill) {
        routeDisplayService(t, gauge, serviceId);
    }
}

void pfdCallback(host::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
    instrumentCallback(DisplayType::Pfd, gauge, serviceId);
}

void ndCallback(host::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
    instrumentCallback(DisplayType::Nd, gauge, serviceId);
}

void eicasCallback(host::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
    instrumentCallback(DisplayType::Eicas, gauge, serviceId);
}

}  // namespace zentra
