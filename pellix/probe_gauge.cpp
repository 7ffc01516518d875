/*
 * Drives the altimeter tones from the invisible Probe gauge. Connects and disconnects are counted,
 * so the ToneSet exists only while at least one instance is connected. Every other service picks
 * the tone for the current height, at most once per new simulation time. The height reads as
 * silent on the ground or with the switch off.
 */
#include "pellix/probe_gauge.h"

#include <cmath>
#include <memory>

#include "host/gauge_routines.h"
#include "host/services.h"
#include "pellix/host_link.h"
#include "pellix/switch_gauges.h"
#include "pellix/tone_set.h"
#include "platform/win32/resources.h"

extern host::ImportTable ImportTable;

namespace pellix {

namespace {

constexpr double kFeetPerMetre = 3.2808;
// Above every band: what the tones hear when they must be silent.
constexpr int kSilentHeight = 2500;

int gConnects = 0;
double gLastSimTime = 0.0;
std::unique_ptr<ToneSet> gTones;

int heightFeet() {
    if (lookupNumber(kTokenOnGround) != 0.0 || !switchOn()) return kSilentHeight;
    // 10 m above ground gives 32.808, cut to 32 ft, which falls in the 30 to 39 ft band.
    return static_cast<int>(std::trunc(lookupNumber(kTokenHeightAboveGround) * kFeetPerMetre));
}

void probeCallback(host::GaugeHeader*, int32_t service, uintptr_t) {
    switch (service) {
        case host::kConnectToWindow:
            // Only the first connect builds the tone set; later instances share it.
            if (gConnects == 0)
                gTones = std::make_unique<ToneSet>(platform::win32::moduleOf(&gConnects));
            ++gConnects;
            return;
        case host::kDisconnect:
            // A disconnect without a connect leaves the count at zero.
            if (gConnects > 0 && --gConnects == 0) gTones.reset();
            return;
        default: {
            const double now = lookupNumber(kTokenSimTime);
            // With no tone set, or with simulation time unchanged since the last selection (a
            // paused sim or a second call in one step), nothing is selected.
            if (!gTones || now == gLastSimTime) return;
            gTones->selectTone(heightFeet());
            gLastSimTime = now;
            return;
        }
    }
}

host::StaticImage gProbeImage = [] {
    host::StaticImage s;
    s.header.type = host::ElementType::StaticImage;
    s.header.resourceId = 4352;
    s.header.imageFlags = host::kImageUseTransparency;
    return s;
}();

host::ElementHeader* gProbeElements[] = {&gProbeImage.header, nullptr};

}  // namespace

host::GaugeHeader probeGaugeHeader = host::StandardRoutines<&ImportTable>::header(
    "Probe", gProbeElements, 10, nullptr, probeCallback);

int probeConnectCount() { return gConnects; }
bool toneSetExists() { return gTones != nullptr; }

}  // namespace pellix
