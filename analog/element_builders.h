#pragma once
// Small makers of element records, so each gauge's declaration reads as its
// list of elements.
#include "analog/analog_layout.h"
#include "analog/element_callbacks.h"
#include "analog/host_link.h"
#include "host/elements.h"
#include "host/gauge_header.h"
#include "host/gauge_routines.h"

namespace analog {

using Routines = host::StandardRoutines<&ImportTable>;

inline host::ModuleVar token(int id) {
    host::ModuleVar v;
    v.id = id;
    return v;
}

inline host::ElementHeader elementHeader(host::ElementType type, int id, host::Point at,
                                         uint32_t flags) {
    host::ElementHeader h;
    h.type = type;
    h.resourceId = id;
    h.position = at;
    h.imageFlags = flags;
    return h;
}

// A gauge's background, parent of the gauge's other elements.
inline host::StaticImage background(const BitmapSpec& b, host::ElementHeader* const* children,
                                    uint32_t flags = kBackgroundFlags) {
    host::StaticImage s;
    s.header = elementHeader(host::ElementType::StaticImage, b.id, {0, 0}, flags);
    s.header.children = children;
    return s;
}

// A needle turning about `at` (gauge pixels) by its variable or callback,
// through a table or (without one) by its value in degrees.
inline host::Needle needle(const BitmapSpec& b, host::Point at, host::Point pivot, int source,
                           host::ElementCallback cb, const host::NeedlePoint* table = nullptr,
                           int tableCount = 0, double turnLimit = 0.0) {
    host::Needle n;
    n.header = elementHeader(host::ElementType::Needle, b.id, at, kNeedleFlags);
    n.source = token(source);
    n.callback = cb;
    n.pivot = pivot;
    n.table = table;
    n.tableCount = tableCount;
    n.maxDegreesPerTick = turnLimit;
    return n;
}

// An attitude ball: pitch moves the texture by kPitchPixelsPerDegree, bank
// turns it the other way.
inline host::Sprite attitudeSprite(const BitmapSpec& texture, host::Point maskAt,
                                   host::Point centre, double scaleX, double scaleY,
                                   uint32_t flags = kNeedleFlags) {
    host::Sprite s;
    s.header = elementHeader(host::ElementType::Sprite, texture.id, maskAt, flags);
    s.texture = centre;
    s.sourceY = token(kTokenPitch);
    s.sourceAngle = token(kTokenBank);
    s.scaleY = kPitchPixelsPerDegree;
    s.scaleAngle = -1.0;
    s.textureScaleX = scaleX;
    s.textureScaleY = scaleY;
    return s;
}

inline host::Slider slider(const BitmapSpec& b, host::Point at, host::ElementCallback x,
                           double scaleX, host::ElementCallback y, double scaleY) {
    host::Slider s;
    s.header = elementHeader(host::ElementType::Slider, b.id, at, kSliderFlags);
    s.callbackX = x;
    s.callbackY = y;
    s.scaleX = scaleX;
    s.scaleY = scaleY;
    return s;
}

}  // namespace analog
