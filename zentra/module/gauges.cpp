/*
 * Builds the host-facing description of the five gauges as static data: element trees, mouse
 * rectangles and the headers that tie each one to its dispatch callback. Each display gauge gets a
 * black background image whose only child is the drawing surface. The MainGauge gets one small
 * image and no mouse areas. The element lists hold pointers into these objects, so every one of
 * them lives for the whole module.
 */
#include "zentra/module/gauges.h"

#include "host/gauge_routines.h"
#include "zentra/host_access/host_access.h"
#include "zentra/module/dispatch.h"
#include "zentra/module/mouse.h"

namespace zentra {

namespace {

using Routines = host::StandardRoutines<&::ImportTable>;

host::StaticImage staticImage(int resourceId, uint32_t flags,
                              host::ElementHeader* const* children = nullptr) {
    host::StaticImage image;
    image.header.type = host::ElementType::StaticImage;
    image.header.resourceId = resourceId;
    image.header.imageFlags = flags;
    image.header.children = children;
    return image;
}

// A display gauge's elements: a black background whose one child is the
// surface the display draws on.
struct DisplayElements {
    // Members initialise in declaration order: surface first, then surfaceList pointing at it,
    // then background, whose children are surfaceList. Reordering the fields would let background
    // take a list that is not yet filled. Both lists end with null.
    explicit DisplayElements(uint32_t surfaceFlags)
        : surface(staticImage(kBackgroundBitmap, surfaceFlags)),
          background(staticImage(kBackgroundBitmap, kBackgroundFlags, surfaceList)) {}

    host::StaticImage surface;
    host::ElementHeader* const surfaceList[2] = {&surface.header, nullptr};
    host::StaticImage background;
    host::ElementHeader* const list[2] = {&background.header, nullptr};
};

host::StaticImage mainImage = staticImage(kMainGaugeBitmap, kBackgroundFlags);
host::ElementHeader* const mainElements[] = {&mainImage.header, nullptr};

DisplayElements debugElements(kDebugSurfaceFlags);
DisplayElements pfdElements(kSurfaceFlags);
DisplayElements ndElements(kSurfaceFlags);
DisplayElements eicasElements(kSurfaceFlags);

constexpr int kCursorHand = 5;
constexpr uint32_t kInstrumentMouseFlags =
    host::kMouseLeftSingle | host::kMouseWheelUp | host::kMouseWheelDown;

// Each mouse array starts with this parent rectangle, then its child areas, then a
// value-initialised entry that ends it.
constexpr host::MouseRect parentArea() {
    return {host::MouseRectType::Parent, {0, 0, 100, 100}, 0, 0, 0, 0, nullptr};
}

constexpr host::MouseRect childArea(host::Box box, uint32_t flags, host::MouseFunction fn) {
    return {host::MouseRectType::Child, box, kCursorHand, 0, flags, 0, fn};
}

// The debug gauge has two click areas, the small corner and the centre, and each answers left
// single clicks only.
const host::MouseRect debugMouse[] = {
    parentArea(),
    childArea({0, 0, 5, 5}, host::kMouseLeftSingle, &debugCornerMouse),
    childArea({25, 25, 50, 50}, host::kMouseLeftSingle, &debugPopupMouse),
    {},
};
const host::MouseRect pfdMouseAreas[] = {
    parentArea(), childArea({25, 25, 50, 50}, kInstrumentMouseFlags, &pfdMouse), {}};
const host::MouseRect ndMouseAreas[] = {
    parentArea(), childArea({25, 25, 50, 50}, kInstrumentMouseFlags, &ndMouse), {}};
const host::MouseRect eicasMouseAreas[] = {
    parentArea(), childArea({25, 25, 50, 50}, kInstrumentMouseFlags, &eicasMouse), {}};

}  // namespace

// Each header names a gauge as Linkage lists it and binds its element list, mouse array and
// dispatch callback.
host::GaugeHeader mainGaugeHeader =
    Routines::header("MainGauge", mainElements, 10, nullptr, &mainGaugeCallback);
host::GaugeHeader debugGaugeHeader =
    Routines::header("Debug", debugElements.list, 100, debugMouse, &debugCallback);
host::GaugeHeader pfdGaugeHeader =
    Routines::header("PFD", pfdElements.list, 100, pfdMouseAreas, &pfdCallback);
host::GaugeHeader ndGaugeHeader =
    Routines::header("ND", ndElements.list, 100, ndMouseAreas, &ndCallback);
host::GaugeHeader eicasGaugeHeader =
    Routines::header("EICAS", eicasElements.list, 100, eicasMouseAreas, &eicasCallback);

}  // namespace zentra
