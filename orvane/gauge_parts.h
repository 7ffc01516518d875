#pragma once
// Building blocks of the orvane gauge declarations.
#include <cstdint>

#include "host/elements.h"
#include "host/mouse.h"

namespace orvane {

inline constexpr int32_t kHandCursor = 5;

inline host::ModuleVar token(int id) {
    host::ModuleVar v;
    v.id = id;
    return v;
}

// A text field in the look every orvane field shares; the caller sets its
// place, colours, font and callback.
inline host::StringField textField(host::Box box, int32_t chars, uint32_t imageFlags,
                                   host::StringCallback callback) {
    host::StringField f;
    f.header.type = host::ElementType::String;
    f.header.position = {box.x, box.y};
    f.header.imageFlags = imageFlags;
    f.box = box;
    f.charCount = chars;
    f.charSet = 1;
    f.highlightColor = 0x323232;
    f.callback = callback;
    return f;
}

// The background bitmap that carries a gauge's children.
inline host::StaticImage background(int32_t resourceId, uint32_t imageFlags,
                                    host::ElementHeader* const* children) {
    host::StaticImage s;
    s.header.type = host::ElementType::StaticImage;
    s.header.resourceId = resourceId;
    s.header.imageFlags = imageFlags;
    s.header.children = children;
    return s;
}

inline host::MouseRect parentArea(int32_t w, int32_t h) {
    return {host::MouseRectType::Parent, {0, 0, w, h}, 0, 0, 0, 0, nullptr};
}

// Every area of the module: a left click, the hand cursor, no help, no event.
inline host::MouseRect clickArea(host::Box box, host::MouseFunction function) {
    return {host::MouseRectType::Child, box, kHandCursor, 0, host::kMouseLeftSingle, 0, function};
}

}  // namespace orvane
