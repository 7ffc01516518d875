// "ASI", "Altimeter", "Fuel Flow 1" and "RPM1": needles over dial faces,
// the altimeter's drums, setting window and setting knob.
#include "analog/element_builders.h"
#include "analog/element_callbacks.h"
#include "analog/gauges.h"
#include "host/mouse.h"

namespace analog {
namespace {

// The Mach ring and the airspeed needle turn about the same pivot, kAsiPivot. The ring's callback
// also looks up airspeed, because it receives only the Mach variable.
host::Needle gMachRing = needle(kMachRing, kAsiPivot, kMachRingPivot, kTokenMach, machRingCallback);
// Airspeed goes through airspeedCallback's floor and then kAirspeedTable.
host::Needle gAirspeed = needle(kAsiNeedle, kAsiPivot, kAsiNeedlePivot, kTokenAirspeed,
                                airspeedCallback, kAirspeedTable, kAirspeedTableCount);
host::ElementHeader* gAsiChildren[] = {&gMachRing.header, &gAirspeed.header, nullptr};
host::StaticImage gAsiBackground = background(kAsiBackground, gAsiChildren);
host::ElementHeader* gAsiElements[] = {&gAsiBackground.header, nullptr};

// All three altimeter drums share the strip, position, mask and ranges. Both sources are altitude:
// the x callback picks the drum's fixed column in the strip and the y callback its roll value.
host::MovingImage drum(host::ElementCallback x, host::ElementCallback y) {
    host::MovingImage m;
    m.header =
        elementHeader(host::ElementType::MovingImage, kDrumStrip.id, kDrumPosition, kDrumFlags);
    m.maskResourceId = kDrumMask.id;
    m.sourceX = token(kTokenAltitude);
    m.sourceY = token(kTokenAltitude);
    m.callbackX = x;
    m.callbackY = y;
    m.minX = kDrumMinX, m.maxX = kDrumMaxX, m.minY = kDrumMinY, m.maxY = kDrumMaxY;
    return m;
}
// The three drums differ only in their callbacks.
host::MovingImage gTenThousands = drum(tenThousandsDrumX, tenThousandsDrumY);
host::MovingImage gThousands = drum(thousandsDrumX, thousandsDrumY);
host::MovingImage gHundreds = drum(hundredsDrumX, hundredsDrumY);
host::Needle gAltimeterNeedle =
    needle(kAltimeterNeedle, kAltimeterPivot, kAltimeterNeedlePivot, kTokenAltitude,
           altimeterNeedleCallback, kAltimeterTable, kAltimeterTableCount);
// Five characters fit baroText's "%5.2f", as in "29.92". The field has no bitmap, and its colours
// are given as RGB hex values.
host::StringField gBaro = [] {
    host::StringField f;
    f.header = elementHeader(host::ElementType::String, 0, {kBaroBox.x, kBaroBox.y}, kTextFlags);
    f.box = kBaroBox;
    f.charCount = 5;
    f.fontName = "Quartz";
    f.fontWeight = 400;
    f.charSet = 1;
    f.foreColor = 0xC8C8C8;
    f.backColor = 0x000000;
    f.highlightColor = 0x323232;
    f.source = token(kTokenBaro);
    f.callback = baroCallback;
    return f;
}();
// Drums, needle and setting window all sit under one background.
host::ElementHeader* gAltimeterChildren[] = {&gTenThousands.header, &gThousands.header,
                                             &gHundreds.header,     &gAltimeterNeedle.header,
                                             &gBaro.header,         nullptr};
host::StaticImage gAltimeterBackground = background(kAltimeterBackground, gAltimeterChildren);
host::ElementHeader* gAltimeterElements[] = {&gAltimeterBackground.header, nullptr};

// The left-single and repeat mouse flags combined, used by both setting areas.
constexpr uint32_t kHeldClick = host::kMouseLeftSingle | host::kMouseRepeat;
constexpr int kCursorUp = 1, kCursorDown = 2;
// A parent rectangle covering the whole background, then down and up areas that send
// kBaroDownEvent and kBaroUpEvent with cursors 2 and 1. The empty entry ends the list.
host::MouseRect gAltimeterMouse[] = {
    {host::MouseRectType::Parent,
     {0, 0, kAltimeterBackground.width, kAltimeterBackground.height},
     0,
     0,
     0,
     0,
     nullptr},
    {host::MouseRectType::Child, kBaroDownArea, kCursorDown, 0, kHeldClick, kBaroDownEvent,
     nullptr},
    {host::MouseRectType::Child, kBaroUpArea, kCursorUp, 0, kHeldClick, kBaroUpEvent, nullptr},
    {},
};

// The fuel flow needle shares kLongNeedlePivot with the main RPM needle.
host::Needle gFuelFlowNeedle =
    needle(kFuelFlowNeedle, kFuelFlowPivot, kLongNeedlePivot, kTokenFuelFlow, fuelFlowCallback,
           kFuelFlowTable, kFuelFlowTableCount);
host::ElementHeader* gFuelFlowChildren[] = {&gFuelFlowNeedle.header, nullptr};
host::StaticImage gFuelFlowBackground = background(kFuelFlowBackground, gFuelFlowChildren);
host::ElementHeader* gFuelFlowElements[] = {&gFuelFlowBackground.header, nullptr};

// The small needle shows N1 modulo 10 through rpmUnits. The main needle takes N1 through its table
// with no callback.
host::Needle gRpmUnits = needle(kSmallRpmNeedle, kSmallRpmPivot, kSmallRpmNeedlePivot, kTokenN1,
                                rpmUnitsCallback, kSmallRpmTable, kSmallRpmTableCount);
host::Needle gRpmNeedle =
    needle(kRpmNeedle, kRpmPivot, kLongNeedlePivot, kTokenN1, nullptr, kRpmTable, kRpmTableCount);
host::ElementHeader* gRpmChildren[] = {&gRpmUnits.header, &gRpmNeedle.header, nullptr};
host::StaticImage gRpmBackground = background(kRpmBackground, gRpmChildren);
host::ElementHeader* gRpmElements[] = {&gRpmBackground.header, nullptr};

}  // namespace

host::GaugeHeader asiGauge = Routines::header("ASI", gAsiElements, 293, nullptr, nullptr);
// Only the altimeter passes a mouse list.
host::GaugeHeader altimeterGauge =
    Routines::header("Altimeter", gAltimeterElements, 294, gAltimeterMouse, nullptr);
host::GaugeHeader fuelFlowGauge =
    Routines::header("Fuel Flow 1", gFuelFlowElements, 283, nullptr, nullptr);
host::GaugeHeader rpmGauge = Routines::header("RPM1", gRpmElements, 283, nullptr, nullptr);

}  // namespace analog
