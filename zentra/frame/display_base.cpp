/*
 * Holds the display object's lifetime and bookkeeping. Construction registers the object, and
 * loadSettings reads its frame section and requests a full redraw. shutdown stops the render
 * thread before clearing the host pointers and the canvas graphics, and trace collects the redraw
 * log. The empty virtual slots are the defaults that derived displays override.
 */
#include "zentra/frame/display_base.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "zentra/frame/display_registry.h"

namespace zentra {

host::StaticImage* surfaceElement(host::GaugeHeader* header) {
    // Each link of header, element list, background and child is checked before it is followed,
    // and the child is cast only when its type says it is a static image.
    if (header == nullptr || header->elementList == nullptr) return nullptr;
    host::ElementHeader* background = header->elementList[0];
    if (background == nullptr || background->children == nullptr) return nullptr;
    host::ElementHeader* surface = background->children[0];
    if (surface == nullptr || surface->type != host::ElementType::StaticImage) return nullptr;
    return reinterpret_cast<host::StaticImage*>(surface);
}

DisplayBase::DisplayBase(host::GaugeHeader* header, DisplayType type)
    : header_(header), type_(type), sectionName_(traitsOf(type).section) {
    registered_ = registerDisplay(this);
}

DisplayBase::~DisplayBase() {
    // The dispatch shuts the object down first; this only covers a caller
    // that did not, before the tables go.
    renderThread_.reset();
    unregisterDisplay(this);
}

void DisplayBase::clearBackground() {}
void DisplayBase::renderInstrument() {}
void DisplayBase::reservedSlot() {}

void DisplayBase::loadSettings(const char* file) {
    // frame_ is replaced only while no render is reading it.
    waitForRender();
    frame_ = readFrameSettings(file, sectionName_);
    popupWindowId_ = frame_.popupWindowId;
    configured_ = true;
    // A new configuration may change sizes and layout, so the next paint runs layoutRegions again.
    fullRedraw_ = true;
}

void DisplayBase::refreshStyles() {}
void DisplayBase::applyBrightness(int, bool) {}
void DisplayBase::rebuildStyleObjects() {}
void DisplayBase::rebuildFonts() {}
void DisplayBase::layoutRegions() {}

const SurfaceContext* DisplayBase::context(int index) const {
    // An index outside [0, contextCount_) gives null rather than an empty slot.
    return index >= 0 && index < contextCount_ ? contexts_[index].get() : nullptr;
}

SurfaceContext* DisplayBase::currentContext() const {
    return current_ >= 0 && current_ < contextCount_ ? contexts_[current_].get() : nullptr;
}

void DisplayBase::waitForRender() {
    if (renderThread_ != nullptr) renderThread_->waitIdle();
}

void DisplayBase::shutdown() {
    // No render may run once the tables are gone: the thread finishes its
    // frame and leaves its loop before anything is released.
    if (renderThread_ != nullptr) {
        renderThread_->stop();
        renderThread_.reset();
    }
    header_ = nullptr;
    element_ = nullptr;
    renderElement_ = nullptr;
    canvas_.setGraphics(nullptr);
    traceOn_ = false;
    trace_.clear();
    trace_.shrink_to_fit();
}

void DisplayBase::trace(const char* format, ...) {
    if (!traceOn_) return;
    char line[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // vsnprintf returns the length it wanted, which can exceed the buffer. Only the written part,
    // at most 255 characters, is appended, so an overlong line is cut; an error result appends
    // nothing.
    if (n > 0) trace_.append(line, std::min(size_t(n), sizeof line - 1));
}

}  // namespace zentra
