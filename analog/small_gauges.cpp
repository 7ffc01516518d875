// "AOA", "F16FuelFlow", "Stick" and "Throttle": the indexer, the one-digit
// fuel flow counter and the two position pictures.
#include "analog/element_builders.h"
#include "analog/element_callbacks.h"
#include "analog/gauges.h"

namespace analog {
namespace {

// The icon's source is vertical speed, and aoaCallback turns it into picture number 0, 1 or 2 out
// of kAoaPictures.
host::Icon gAoaIcon = [] {
    host::Icon i;
    i.header = elementHeader(host::ElementType::Icon, kAoaPicture.id, {0, 0}, kDrumFlags);
    i.source = token(kTokenVerticalSpeed);
    i.callback = aoaCallback;
    i.pictureCount = kAoaPictures;
    return i;
}();
host::ElementHeader* gAoaChildren[] = {&gAoaIcon.header, nullptr};
// This background passes flags 0 instead of kBackgroundFlags.
host::StaticImage gAoaBackground = background(kAoaBackground, gAoaChildren, 0);
host::ElementHeader* gAoaElements[] = {&gAoaBackground.header, nullptr};

// The counter drum: ffCounterX holds a fixed column and ffCounterY rolls y over 0 to 10 with fuel
// flow.
host::MovingImage gFfDrum = [] {
    host::MovingImage m;
    m.header =
        elementHeader(host::ElementType::MovingImage, kFfDrum.id, kFfDrumPosition, kDrumFlags);
    m.maskResourceId = kFfDrumMask.id;
    m.sourceX = token(kTokenFuelFlow);
    m.sourceY = token(kTokenFuelFlow);
    m.callbackX = ffCounterX;
    m.callbackY = ffCounterY;
    // The y range 0 to 10 matches fuelFlowCounter's output.
    m.minX = 0, m.maxX = kFfDrumMaxX, m.minY = 0, m.maxY = 10;
    return m;
}();
host::ElementHeader* gFfChildren[] = {&gFfDrum.header, nullptr};
host::StaticImage gFfBackground = background(kFfCounterBackground, gFfChildren);
host::ElementHeader* gFfElements[] = {&gFfBackground.header, nullptr};

// Both axes use kStickScale. The callbacks read calculator expressions, so no source variables are
// set.
host::Slider gStick = slider(kStickMarker, kPositionSliderAt, stickXCallback, kStickScale,
                             stickYCallback, kStickScale);
host::ElementHeader* gStickChildren[] = {&gStick.header, nullptr};
host::StaticImage gStickBackground = background(kStickBackground, gStickChildren);
host::ElementHeader* gStickElements[] = {&gStickBackground.header, nullptr};

// The throttle moves only in y, with no x callback and x scale 0.
host::Slider gThrottle =
    slider(kThrottleMarker, kPositionSliderAt, nullptr, 0.0, throttleCallback, kThrottleScale);
host::ElementHeader* gThrottleChildren[] = {&gThrottle.header, nullptr};
host::StaticImage gThrottleBackground = background(kThrottleBackground, gThrottleChildren);
host::ElementHeader* gThrottleElements[] = {&gThrottleBackground.header, nullptr};

}  // namespace

// Each small gauge's header takes its element list and no mouse list.
host::GaugeHeader aoaGauge = Routines::header("AOA", gAoaElements, 33, nullptr, nullptr);
host::GaugeHeader ffCounterGauge =
    Routines::header("F16FuelFlow", gFfElements, 45, nullptr, nullptr);
host::GaugeHeader stickGauge = Routines::header("Stick", gStickElements, 256, nullptr, nullptr);
host::GaugeHeader throttleGauge =
    Routines::header("Throttle", gThrottleElements, 256, nullptr, nullptr);

}  // namespace analog
